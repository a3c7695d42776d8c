/* Preloaded into the game by the end-to-end tests: FIFOs stand in for the kernel's event
 * devices (/dev/input/eventN), which these machines do not have, for SDL's own Linux pad
 * driver.
 *
 * Where SDL looks for "/dev/input" (its scan, its opens, its inotify watch, its stat and
 * access calls), the folder named by STRATOFIRE_STAND_IN_INPUT is used instead, so that the
 * pads a test makes are seen by its own game alone and nothing is ever made in the real
 * /dev. For a FIFO there, ioctl answers what SDL asks an event device: an Xbox 360 pad
 * (vendor 045e, product 028e, which SDL's database maps) by default; a hidden file
 * ".eventN" beside the FIFO "eventN" may name another vendor and product and the kind,
 * "gamepad" (the buttons of a pad: A, B, X, Y, shoulders, Back, Start, Guide, thumbs) or
 * "joystick" (four buttons of a joystick, one stick and a hat). Each FIFO has the device
 * number of the kernel's eventN, since SDL tells pads apart by it. Every pad says it can
 * rumble; each effect SDL writes is appended to "rumble.log" in that folder as
 * "eventN STRONG WEAK MS" (MS: milliseconds since the first effect). Every other call
 * goes to the real function. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/input.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

static const char REAL_FOLDER[] = "/dev/input";

#define REAL(name) ((__typeof__(&name))Real_Function(#name))

static void* Real_Function(const char* name)
{
    void* real = dlsym(RTLD_NEXT, name);
    if (!real) abort();
    return real;
}

/* `path` with "/dev/input" at its start put in the stand-in folder, into `room`; else `path`. */
static const char* Moved(const char* path, char* room, size_t size)
{
    const char* folder = getenv("STRATOFIRE_STAND_IN_INPUT");
    const size_t length = sizeof REAL_FOLDER - 1;
    if (!folder || !path || strncmp(path, REAL_FOLDER, length) != 0 || (path[length] != '\0' && path[length] != '/'))
        return path;
    if ((size_t)snprintf(room, size, "%s%s", folder, path + length) >= size) return path;
    return room;
}

/* ---- The calls that name a path. ---- */

/* The mode an open call carries after its flags, only when it may create a file. */
#define MODE_AFTER(flags, mode)                                                     \
    do {                                                                            \
        if (((flags) & O_CREAT) || ((flags) & O_TMPFILE) == O_TMPFILE) {           \
            va_list args;                                                           \
            va_start(args, flags);                                                  \
            mode = va_arg(args, mode_t);                                            \
            va_end(args);                                                           \
        }                                                                           \
    } while (0)

int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    MODE_AFTER(flags, mode);
    char room[4096];
    return REAL(open)(Moved(path, room, sizeof room), flags, mode);
}

int open64(const char* path, int flags, ...)
{
    mode_t mode = 0;
    MODE_AFTER(flags, mode);
    char room[4096];
    return REAL(open64)(Moved(path, room, sizeof room), flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    MODE_AFTER(flags, mode);
    char room[4096];
    return REAL(openat)(folder, Moved(path, room, sizeof room), flags, mode);
}

int openat64(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    MODE_AFTER(flags, mode);
    char room[4096];
    return REAL(openat64)(folder, Moved(path, room, sizeof room), flags, mode);
}

/* SDL tells devices apart by their device number: each FIFO "eventN" gets that of the
 * kernel's eventN (major 13, minor 64 + N), where a FIFO has none. */
static void Device_Number(const char* path, mode_t mode, dev_t* number)
{
    const char* name = strrchr(path, '/');
    int event;
    if (S_ISFIFO(mode) && name && sscanf(name + 1, "event%d", &event) == 1) *number = makedev(13, 64 + event);
}

int stat(const char* path, struct stat* info)
{
    char room[4096];
    const int result = REAL(stat)(Moved(path, room, sizeof room), info);
    if (result == 0) Device_Number(path, info->st_mode, &info->st_rdev);
    return result;
}

int stat64(const char* path, struct stat64* info)
{
    char room[4096];
    const int result = REAL(stat64)(Moved(path, room, sizeof room), info);
    if (result == 0) Device_Number(path, info->st_mode, &info->st_rdev);
    return result;
}

int lstat(const char* path, struct stat* info)
{
    char room[4096];
    return REAL(lstat)(Moved(path, room, sizeof room), info);
}

int access(const char* path, int mode)
{
    char room[4096];
    return REAL(access)(Moved(path, room, sizeof room), mode);
}

DIR* opendir(const char* path)
{
    char room[4096];
    return REAL(opendir)(Moved(path, room, sizeof room));
}

int scandir(const char* path, struct dirent*** names, int (*filter)(const struct dirent*),
            int (*order)(const struct dirent**, const struct dirent**))
{
    char room[4096];
    return REAL(scandir)(Moved(path, room, sizeof room), names, filter, order);
}

int scandir64(const char* path, struct dirent64*** names, int (*filter)(const struct dirent64*),
              int (*order)(const struct dirent64**, const struct dirent64**))
{
    char room[4096];
    return REAL(scandir64)(Moved(path, room, sizeof room), names, filter, order);
}

int inotify_add_watch(int fd, const char* path, uint32_t mask)
{
    char room[4096];
    return REAL(inotify_add_watch)(fd, Moved(path, room, sizeof room), mask);
}

/* ---- The pads. ---- */

enum KindEnum { GAMEPAD, JOYSTICK };

struct PadTYPE
{
    char name[64];   /* "eventN" */
    char folder[4096];
    unsigned vendor, product;
    enum KindEnum kind;
};

/* The stand-in pad `fd` is, from the FIFO's place and the file beside it; 0 if none. */
static int Pad_Of(int fd, struct PadTYPE* pad)
{
    const char* folder = getenv("STRATOFIRE_STAND_IN_INPUT");
    struct stat info;
    if (!folder || fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode)) return 0;
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) return 0;
    path[length] = '\0';
    const char* slash = strrchr(path, '/');
    if (!slash || strncmp(slash + 1, "event", 5) != 0 || strlen(slash + 1) >= sizeof pad->name) return 0;
    snprintf(pad->name, sizeof pad->name, "%s", slash + 1);
    snprintf(pad->folder, sizeof pad->folder, "%.*s", (int)(slash - path), path);
    pad->vendor = 0x045e;
    pad->product = 0x028e;
    pad->kind = GAMEPAD;
    char about[4200];
    snprintf(about, sizeof about, "%s/.%s", pad->folder, pad->name);
    FILE* file = fopen(about, "r");
    if (file) {
        char kind[16] = "";
        if (fscanf(file, "%x %x %15s", &pad->vendor, &pad->product, kind) >= 2 && strcmp(kind, "joystick") == 0)
            pad->kind = JOYSTICK;
        fclose(file);
    }
    return 1;
}

static void Set_Bit(unsigned char* bits, size_t size, int bit)
{
    if ((size_t)bit / 8 < size) bits[bit / 8] |= (unsigned char)(1u << (bit % 8));
}

static int Bits(unsigned long request, void* arg, const int* set, int count)
{
    const size_t size = _IOC_SIZE(request);
    memset(arg, 0, size);
    for (int i = 0; i < count; ++i) Set_Bit(arg, size, set[i]);
    return (int)size;
}

static const int GAMEPAD_KEYS[] = {BTN_A, BTN_B, BTN_X, BTN_Y, BTN_TL, BTN_TR, BTN_SELECT, BTN_START, BTN_MODE,
                                   BTN_THUMBL, BTN_THUMBR};
static const int GAMEPAD_AXES[] = {ABS_X, ABS_Y, ABS_Z, ABS_RX, ABS_RY, ABS_RZ, ABS_HAT0X, ABS_HAT0Y};
static const int JOYSTICK_KEYS[] = {BTN_TRIGGER, BTN_THUMB, BTN_THUMB2, BTN_TOP};
static const int JOYSTICK_AXES[] = {ABS_X, ABS_Y, ABS_HAT0X, ABS_HAT0Y};
#define COUNT(array) ((int)(sizeof array / sizeof array[0]))

static void Log_Rumble(const struct PadTYPE* pad, const struct ff_effect* effect)
{
    static struct timespec first;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (first.tv_sec == 0 && first.tv_nsec == 0) first = now;
    const long ms = (now.tv_sec - first.tv_sec) * 1000L + (now.tv_nsec - first.tv_nsec) / 1000000L;
    char path[4200];
    snprintf(path, sizeof path, "%s/rumble.log", pad->folder);
    FILE* log = fopen(path, "a");
    if (!log) return;
    fprintf(log, "%s %u %u %ld\n", pad->name, effect->u.rumble.strong_magnitude, effect->u.rumble.weak_magnitude, ms);
    fclose(log);
}

static int Answer(const struct PadTYPE* pad, unsigned long request, void* arg)
{
    const int gamepad = pad->kind == GAMEPAD;
    if (request == EVIOCGVERSION) {
        *(int*)arg = EV_VERSION;
        return 0;
    }
    if (request == EVIOCGID) {
        struct input_id* id = arg;
        id->bustype = BUS_USB;
        id->vendor = (unsigned short)pad->vendor;
        id->product = (unsigned short)pad->product;
        id->version = 0x0114;
        return 0;
    }
    if (request == EVIOCGRAB || request == EVIOCRMFF) return 0;
    if (request == EVIOCSFF) {
        struct ff_effect* effect = arg;
        if (effect->type != FF_RUMBLE) {
            errno = EINVAL;
            return -1;
        }
        effect->id = 0;
        Log_Rumble(pad, effect);
        return 0;
    }
    if (request == EVIOCGEFFECTS) {
        *(int*)arg = 1;
        return 0;
    }
    if (_IOC_TYPE(request) != 'E' || _IOC_DIR(request) != _IOC_READ) return -2;
    const unsigned nr = _IOC_NR(request);
    const size_t size = _IOC_SIZE(request);
    if (nr == 0x06) {  /* EVIOCGNAME */
        const char* name = gamepad ? "Stratofire test pad" : "Stratofire test joystick";
        snprintf(arg, size, "%s", name);
        return (int)(strlen(name) + 1 < size ? strlen(name) + 1 : size);
    }
    if (nr == 0x09 || nr == 0x18) {  /* EVIOCGPROP, EVIOCGKEY: nothing set, nothing held */
        memset(arg, 0, size);
        return (int)size;
    }
    if (nr == 0x20 + 0) {  /* EVIOCGBIT(0): the kinds of event */
        const int kinds[] = {EV_SYN, EV_KEY, EV_ABS, EV_FF};
        return Bits(request, arg, kinds, COUNT(kinds));
    }
    if (nr == 0x20 + EV_KEY)
        return gamepad ? Bits(request, arg, GAMEPAD_KEYS, COUNT(GAMEPAD_KEYS))
                       : Bits(request, arg, JOYSTICK_KEYS, COUNT(JOYSTICK_KEYS));
    if (nr == 0x20 + EV_ABS)
        return gamepad ? Bits(request, arg, GAMEPAD_AXES, COUNT(GAMEPAD_AXES))
                       : Bits(request, arg, JOYSTICK_AXES, COUNT(JOYSTICK_AXES));
    if (nr == 0x20 + EV_FF) {
        const int effects[] = {FF_RUMBLE};
        return Bits(request, arg, effects, COUNT(effects));
    }
    if (nr > 0x20 && nr < 0x20 + EV_MAX) return Bits(request, arg, NULL, 0);
    if (nr >= 0x40 && nr < 0x40 + ABS_CNT) {  /* EVIOCGABS: sticks, triggers 0-255, the hat -1 to 1 */
        const int axis = (int)nr - 0x40;
        struct input_absinfo* info = arg;
        memset(info, 0, sizeof *info);
        if (axis == ABS_HAT0X || axis == ABS_HAT0Y) {
            info->minimum = -1;
            info->maximum = 1;
        } else if (gamepad && (axis == ABS_Z || axis == ABS_RZ)) {
            info->maximum = 255;
        } else {
            info->minimum = -32768;
            info->maximum = 32767;
            info->flat = 128;
            info->fuzz = 16;
        }
        return 0;
    }
    return -2;
}

int ioctl(int fd, unsigned long request, ...)
{
    va_list args;
    va_start(args, request);
    void* arg = va_arg(args, void*);
    va_end(args);

    struct PadTYPE pad;
    if (Pad_Of(fd, &pad)) {
        const int answer = Answer(&pad, request, arg);
        if (answer != -2) return answer;
        errno = EINVAL;
        return -1;
    }
    return REAL(ioctl)(fd, request, arg);
}
