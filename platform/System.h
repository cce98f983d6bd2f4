#pragma once
// Small system services: the beep of a refused action and starting another
// program.
#include <QString>
#include <QStringList>

#include <functional>

namespace px {

// The beep. The window side installs the real sound; tests install a counter.
void beep();
void setBeepHandler(std::function<void()> handler);

// Starts `program` (a full path, never through a shell) with `args` and does
// not wait for it. False when it could not be started.
bool startProgram(const QString& program, const QStringList& args = {});

} // namespace px
