/*
 * Starts Xvfb for the scope of an object and points DISPLAY at it.
 */
#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>

/// An X server of the test's own, which DISPLAY names while it lives.
class VirtualDisplay {
public:
    // The shell prints its process id and then turns into Xvfb by `exec`, so the first number is
    // the id to signal. Xvfb itself writes the second, its display number.
    VirtualDisplay() : m_Server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x700x24 2>/dev/null", "r")) {
        int number = 0;
        if (std::fscanf(m_Server, "%d %d", &m_Pid, &number) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        kill(m_Pid, SIGTERM);
        pclose(m_Server);
    }

private:
    FILE* m_Server;
    pid_t m_Pid = 0;
};
