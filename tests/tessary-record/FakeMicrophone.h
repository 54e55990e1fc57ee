#pragma once

#include "tools/tessary-record/Microphone.h"

#include <cstdint>
#include <vector>

// A microphone of the test's own: present or not, full or lost when the test says, giving the
// take the test put in it.
class FakeMicrophone : public Microphone
{
public:
    bool present = true;
    bool full = false;
    bool lost = false;
    double loudest = 0;
    std::vector<std::int16_t> take;
    bool recording = false;

    bool available() override { return present; }
    bool start() override { return recording = present; }
    void stop() override { recording = false; }
    bool isFull() const override { return full; }
    bool isLost() const override { return recording && lost; }
    double takeLevel() override { return recording ? loudest : 0; }
    std::vector<std::int16_t> samples() const override { return take; }
};
