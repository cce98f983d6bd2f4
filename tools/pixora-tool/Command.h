#pragma once
// pixora-tool subcommands. Each one lives in its own file and registers itself
// with PIXORA_TOOL_COMMAND; main() finds it by name and answers --help.
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

namespace pixora_tool {

// Exit codes of every subcommand.
constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitBadInput = 2;

struct Io {
    QTextStream& out;
    QTextStream& err;
    // For subcommands that write bytes to standard output.
    std::function<void(const QByteArray&)> writeBinary;
};

struct Command {
    const char* name;
    const char* summary;
    const char* usage;  // shown by --help, after the summary
    std::function<int(const QStringList& args, Io& io)> run;
};

std::vector<Command>& registry();

struct Registrar {
    explicit Registrar(Command c) { registry().push_back(std::move(c)); }
};

// Writes a one-line message and returns ExitBadInput.
int badInput(Io& io, const QString& message);

// A whole number from lo to hi; false (and out untouched) for anything else.
bool number(const QString& text, int lo, int hi, int& out);

} // namespace pixora_tool

#define PIXORA_TOOL_CONCAT2(a, b) a##b
#define PIXORA_TOOL_CONCAT(a, b) PIXORA_TOOL_CONCAT2(a, b)
#define PIXORA_TOOL_COMMAND(...) \
    static ::pixora_tool::Registrar PIXORA_TOOL_CONCAT(pixoraToolCommand_, __LINE__){::pixora_tool::Command{__VA_ARGS__}}
