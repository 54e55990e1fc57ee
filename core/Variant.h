#pragma once

#include <QString>
#include <QtGlobal>
#include <variant>

// A value that is empty or holds a 16-bit integer, a single-precision number or (only when a
// catalogue count was not a number) a text. Empty counts as 0 wherever a number is asked for.
class Variant
{
public:
    Variant() = default;
    Variant(qint16 value) : m_value(value) {}
    Variant(float value) : m_value(value) {}
    explicit Variant(const QString &text) : m_value(text) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isText() const { return std::holds_alternative<QString>(m_value); }
    QString text() const;

    // The value as a number; empty gives 0, a text throws a type mismatch.
    double toNumber() const;
    // The value as a 32-bit integer (nearest, halves to even), for use as an index.
    qint32 toInt32() const;

    friend bool operator==(const Variant &a, int b) { return a.toNumber() == double(b); }

private:
    std::variant<std::monostate, qint16, float, QString> m_value;
};
