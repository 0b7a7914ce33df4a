#pragma once

#include <QString>
#include <QStringList>

#include <map>

// Finds, by reading headers, the hooks and registration tables that folders
// declare for the application to fill: variables of a function type declared
// `inline` or `static` ("<header>:<name>"), the function members of a hook
// structure kept in an `inline` variable ("<header>:<variable>.<member>"), and
// functions named Register... or Set... that take a function or a structure of
// functions ("<header>:<function>"). Function members of objects (events wired
// by their owner) and function parameters of ordinary calls are not hooks.
class HookScan {
public:
    // Headers are added first, then read together, so that a function type or
    // hook structure declared in one header is known in every other.
    void AddHeader(const QString& name, const QString& text);
    QStringList Hooks() const;

    // Every header below `root`, named by its path relative to `root`, except
    // those in the top folders `skipped`.
    static HookScan OfTree(const QString& root, const QStringList& skipped);

private:
    std::map<QString, QString> headers_; // name -> text without comments
};
