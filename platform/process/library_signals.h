#ifndef STRATOFIRE_PLATFORM_PROCESS_LIBRARY_SIGNALS_H
#define STRATOFIRE_PLATFORM_PROCESS_LIBRARY_SIGNALS_H

// Allegro installs its own handlers for SIGINT, SIGTERM, SIGQUIT and the fault signals:
// they shut the library down and raise the signal again. Two things go wrong with them
// as they come. A signal the program was started with ignored (what `stratofire &` in a
// script gives for SIGINT) is handled all the same, and once the handler has put back
// "ignored" its raise does nothing: the game runs on without its library and crashes or
// hangs. And the raise happens while the handler still has the signal blocked, so where
// the handler gives up on a clean shutdown it calls abort() first and dumps core.

// Notes which of those signals are ignored; made before install_allegro.
class LaunchSignalsTYPE
{
public:
    LaunchSignalsTYPE();

    // Right after install_allegro: a signal ignored at launch is ignored again, and for
    // the outside ones (SIGINT, SIGTERM, SIGQUIT) the library's handler runs with the
    // signal unblocked and reset to its default action, so that its raise ends the
    // process with that signal at once, also when a second one comes in meanwhile.
    void Settle_After_Library_Start() const;

private:
    unsigned myIgnored = 0;  // bit per entry of the signal table
};

#endif
