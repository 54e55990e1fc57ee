#include "Biquad.h"

#include <cmath>

namespace {

Biquad::Coefficients normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

} // namespace

Biquad::Coefficients Biquad::highPass(double rate, double hz, double q)
{
    const double w0 = 2 * M_PI * hz / rate;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / (2 * q);
    return normalised((1 + cosW) / 2, -(1 + cosW), (1 + cosW) / 2, 1 + alpha, -2 * cosW, 1 - alpha);
}

double Biquad::process(double x)
{
    const double y = m_c.b0 * x + m_c.b1 * m_x1 + m_c.b2 * m_x2 - m_c.a1 * m_y1 - m_c.a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
}

void Biquad::run(const Coefficients &c, std::vector<double> &samples)
{
    Biquad filter(c);
    for (double &sample : samples)
        sample = filter.process(sample);
}
