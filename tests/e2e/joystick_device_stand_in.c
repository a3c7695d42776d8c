/* Preloaded into the game by the end-to-end tests: a FIFO stands in for the kernel's
 * joystick device (/dev/input/js0), which these machines do not have. The library's Linux
 * joystick driver asks its device for the driver version, the number of axes and buttons
 * and the name; for a FIFO this answers as an Xbox-style pad (8 axes, 11 buttons) would.
 * Every other call goes to the real ioctl. The test writes the pad's events into the FIFO. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <linux/joystick.h>
#include <stdarg.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

enum { STAND_IN_AXES = 8, STAND_IN_BUTTONS = 11 };
static const char STAND_IN_NAME[] = "Stratofire test pad";

static int Is_Fifo(int fd)
{
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode);
}

int ioctl(int fd, unsigned long request, ...)
{
    va_list args;
    va_start(args, request);
    void* arg = va_arg(args, void*);
    va_end(args);

    if (Is_Fifo(fd)) {
        if (request == JSIOCGVERSION) {
            *(__u32*)arg = JS_VERSION;
            return 0;
        }
        if (request == JSIOCGAXES) {
            *(__u8*)arg = STAND_IN_AXES;
            return 0;
        }
        if (request == JSIOCGBUTTONS) {
            *(__u8*)arg = STAND_IN_BUTTONS;
            return 0;
        }
        if (_IOC_DIR(request) == _IOC_READ && _IOC_TYPE(request) == 'j' && _IOC_NR(request) == 0x13) {
            /* JSIOCGNAME(len): the name, cut to the caller's room, as the kernel does. */
            size_t room = _IOC_SIZE(request);
            size_t length = sizeof STAND_IN_NAME < room ? sizeof STAND_IN_NAME : room;
            memcpy(arg, STAND_IN_NAME, length);
            return (int)length;
        }
    }
    static int (*real_ioctl)(int, unsigned long, ...);
    if (!real_ioctl) real_ioctl = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
    if (!real_ioctl) {
        errno = ENOSYS;
        return -1;
    }
    return real_ioctl(fd, request, arg);
}
