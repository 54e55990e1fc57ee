#pragma once

#include <vector>

// One second-order filter section, run in double precision.
class Biquad
{
public:
    // a0 is divided out.
    struct Coefficients
    {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    };

    // The audio cookbook's high-pass.
    static Coefficients highPass(double rate, double hz, double q);

    explicit Biquad(const Coefficients &c)
        : m_c(c)
    {
    }

    double process(double x);
    // Filters the samples in place, starting from rest.
    static void run(const Coefficients &c, std::vector<double> &samples);

private:
    Coefficients m_c;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};
