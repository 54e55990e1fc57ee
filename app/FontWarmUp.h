#pragma once

#include <thread>

// The first text a program measures makes fontconfig read its configuration and font caches,
// several milliseconds of work. Started before the QApplication, that reading runs on a thread
// of its own while Qt connects to the display, instead of holding up the first window.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Returns once the reading is done. Call it before Qt first touches fonts: fontconfig
    // started a second time meanwhile would read everything again.
    void wait();

private:
    std::thread m_thread;
};
