#pragma once

#include <QString>

#include <stdexcept>

// tessary-record cannot go on: said to the parent in its own words, never as one of the
// program's error kinds, through the runner's one fatal path, and the tool ends.
class ToolStop : public std::runtime_error
{
public:
    explicit ToolStop(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};
