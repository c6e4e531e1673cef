#pragma once

#include <QString>

// The batch mode's lines on standard error: "kelvo: " and the text, flushed at once so that they
// stand in order. Lines of threads that draw surveys side by side never run into one another.
void printBatchLine(const QString &text);

// While an object lives, the lines its thread prints name the survey it draws first
// ("kelvo: room25.kvd: 警告: ..."), so that lines of surveys drawn side by side tell whose
// they are.
class BatchSubject {
public:
    explicit BatchSubject(const QString &name);
    ~BatchSubject();
    BatchSubject(const BatchSubject &) = delete;
    BatchSubject &operator=(const BatchSubject &) = delete;
};

// Progress on standard error. A line ("[3/20] room25.kvd") is printed as it is; a bar is one
// line drawn again in place (a terminal), which printBatchLine clears before its line and draws
// again after it. endBatchProgressBar() ends the bar's line.
void printBatchProgress(const QString &text, bool bar);
void endBatchProgressBar();
