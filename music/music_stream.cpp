#include "music/music_stream.h"

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <signal.h>

#include "core/constants.h"
#include "gameplay/globals.h"
#include "platform/files/regular_file.h"
#include "platform/process/memory_locking.h"
#include "platform/sound/sound_device.h"
#include "platform/sound/sound_stream.h"

WFXSTREAM wfx = {};
SoundStreamTYPE* stream = nullptr;
FILE* stream_file = nullptr;

namespace {

// Held by the refill for its whole run, and by the main thread whenever it sets or clears
// `stream` or `stream_file`; the main thread only detaches a handle under it and releases
// the object afterwards.
std::mutex stream_lock;

const unsigned char* last_refill = nullptr;

// The refill runs every 250 ms on a thread of its own that sleeps in between, waking the
// machine four times a second and no more.
class RefillThreadTYPE
{
public:
    ~RefillThreadTYPE() { Stop(); }

    void Start()
    {
        if (myThread.joinable()) return;
        myStopping = false;
        // Started with every signal blocked, which it keeps: a signal goes to the main thread.
        sigset_t all, before;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before);
        myThread = std::thread([this] { Run(); });
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }

    void Stop()
    {
        {
            std::lock_guard<std::mutex> hold(myLock);
            myStopping = true;
        }
        myWake.notify_all();
        if (myThread.joinable()) myThread.join();
    }

private:
    void Run()
    {
        pthread_setname_np(pthread_self(), "music refill");
        using Clock = std::chrono::steady_clock;
        const Clock::duration period = std::chrono::milliseconds(250);
        Clock::time_point next = Clock::now() + period;
        std::unique_lock<std::mutex> hold(myLock);
        while (!myWake.wait_until(hold, next, [this] { return myStopping; })) {
            hold.unlock();
            stream_callback();
            hold.lock();
            // Steady from one refill to the next; one that came late is not made up.
            next += period;
            if (next < Clock::now()) next = Clock::now() + period;
        }
    }

    std::mutex myLock;
    std::condition_variable myWake;
    bool myStopping = false;
    std::thread myThread;
};

RefillThreadTYPE refill_thread;

// The rates accepted from a header. No real music goes beyond them; a value outside is a
// damaged header: a piece is converted for the sound device at its rate, and a piece of a
// few hertz would take hundreds of megabytes.
constexpr int MIN_STREAM_FREQ = 1000;
constexpr int MAX_STREAM_FREQ = 192000;

// Values that are ours to trust only once checked: the stream sizes each piece for 8 or
// 16 bits and for one or two channels, and the refill moves STREAM_BUFFER_SIZE * bps
// bytes into it, so any other depth would write past the piece.
bool Header_Is_Playable(const WFXSTREAM& header)
{
    return (header.bits == 8 || header.bits == 16) && header.freq >= MIN_STREAM_FREQ && header.freq <= MAX_STREAM_FREQ;
}

bool Read_Int32_LE(FILE* file, int& value)
{
    unsigned char bytes[4];
    if (std::fread(bytes, 1, 4, file) != 4) return false;
    std::uint32_t raw = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                        std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    value = static_cast<std::int32_t>(raw);
    return true;
}

SoundStreamTYPE* Detach_Stream()
{
    std::lock_guard<std::mutex> hold(stream_lock);
    SoundStreamTYPE* old = stream;
    stream = nullptr;
    last_refill = nullptr;
    return old;
}

FILE* Detach_File()
{
    std::lock_guard<std::mutex> hold(stream_lock);
    FILE* old = stream_file;
    stream_file = nullptr;
    return old;
}

void Close_Music_File()
{
    if (FILE* old = Detach_File()) std::fclose(old);
}

void Stop_Music_Stream()
{
    if (SoundStreamTYPE* old = Detach_Stream()) Stop_Sound_Stream(old);
}

}  // namespace

void install_stream()
{
    auto code_start = reinterpret_cast<std::uintptr_t>(&stream_callback);
    auto code_end = reinterpret_cast<std::uintptr_t>(&stream_callback_end);
    _go32_dpmi_lock_code(reinterpret_cast<void*>(code_start), static_cast<unsigned long>(code_end - code_start));
    _go32_dpmi_lock_data(&stream, sizeof(stream));
    _go32_dpmi_lock_data(&stream_file, sizeof(stream_file));
    _go32_dpmi_lock_data(&wfx, sizeof(wfx));

    std::lock_guard<std::mutex> hold(stream_lock);
    stream_file = nullptr;
    stream = nullptr;
    last_refill = nullptr;
}

void stream_select_mfx(const char* name)
{
    Stop_Music_Stream();
    Close_Music_File();

    // Only a regular file: a FIFO in its place would block here for ever.
    FileKind kind;
    FILE* file = Open_Regular_Stdio(name, kind);
    {
        std::lock_guard<std::mutex> hold(stream_lock);
        stream_file = file;
    }
    if (!file) return;

    // Until `stream` is set below the refill leaves `wfx` alone, so it is filled unlocked.
    bool header_read = std::fgets(wfx.sig, 7, file) != nullptr && Read_Int32_LE(file, wfx.len) &&
                       Read_Int32_LE(file, wfx.bits) && Read_Int32_LE(file, wfx.stereo) &&
                       Read_Int32_LE(file, wfx.freq);
    if (!header_read || !Header_Is_Playable(wfx)) {
        // A cut-off header or a format the stream cannot take: the game plays in silence.
        Close_Music_File();
        return;
    }

    wfx.bps = wfx.bits / 8;
    if (wfx.stereo != 0) wfx.bps *= 2;
    wfx.played = 0;

    SoundStreamTYPE* started = Play_Sound_Stream(STREAM_BUFFER_SIZE, wfx.bits, wfx.stereo != 0, wfx.freq, stream_vol);
    std::lock_guard<std::mutex> hold(stream_lock);
    stream = started;
}

void stream_start()
{
    // Without a sound device nothing is heard: there is nothing to refill for.
    if (!Sound_Playing()) return;
    refill_thread.Start();
}

void stream_callback()
{
    std::lock_guard<std::mutex> hold(stream_lock);
    if (!stream_file || !stream) return;

    auto* data = static_cast<unsigned char*>(Sound_Stream_Piece(stream));
    if (!data) return;

    // The last read came up short: the data has run out, so start it again.
    if (std::feof(stream_file)) {
        std::fseek(stream_file, WFX_HEADER_SIZE, SEEK_SET);
        wfx.played = 0;
    }

    // Wide arithmetic: `len` comes from the file and may be anything.
    const long long size = static_cast<long long>(STREAM_BUFFER_SIZE) * wfx.bps;
    if (static_cast<long long>(wfx.played) >= static_cast<long long>(wfx.len) - size)
        std::memset(data, 128, static_cast<size_t>(size));

    size_t got = std::fread(data, 1, static_cast<size_t>(size), stream_file);
    long long played = static_cast<long long>(wfx.played) + static_cast<long long>(got);
    wfx.played = played > INT_MAX ? INT_MAX : static_cast<int>(played);

    last_refill = data;
    Hand_Over_Sound_Piece(stream);
}

// Marks where the refill's code ends; never called.
void stream_callback_end()
{
}

void stream_stop()
{
    refill_thread.Stop();
    Close_Music_File();
    Stop_Music_Stream();
}

const unsigned char* Stream_Last_Refill()
{
    std::lock_guard<std::mutex> hold(stream_lock);
    return last_refill;
}
