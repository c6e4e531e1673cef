#pragma once

#include <QString>

#include <mutex>

// The booklet's progress on standard error, one step per survey drawn: a line each
// ("[3/20] room25.kvd"), or a bar drawn again in place when standard error is a terminal.
// Surveys drawn side by side report from their threads.
class BatchProgress {
public:
    explicit BatchProgress(int total);
    ~BatchProgress();
    BatchProgress(const BatchProgress &) = delete;
    BatchProgress &operator=(const BatchProgress &) = delete;

    // The survey `name` is done, drawn or not.
    void surveyDone(const QString &name);

private:
    std::mutex m_mutex;
    int m_total;
    int m_done = 0;
    bool m_bar;
};
