#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A CUPS daemon of the test's own: configuration, spool, logs and socket in a temporary folder,
// and a queue on a backend that copies each job's document into a folder the test reads. The
// program reaches it through CUPS_SERVER, which must be set before libcups is first used.
class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // False (with the reason) when the daemon could not be started.
    bool running() const { return error.isEmpty(); }
    QString whyNot() const { return error; }

    // Adds a queue whose jobs arrive in received().
    bool addQueue(const QString& queue);
    // Runs a CUPS command (cupsdisable, cupsenable, cupsreject ...) against the daemon.
    bool run(const QString& command, const QStringList& arguments);
    // While held, the backend keeps each job printing instead of finishing it.
    void holdJobs(bool hold);
    // The documents that arrived, in the order of their jobs.
    QStringList received() const;
    QString socketPath() const;

private:
    QString path(const QString& name) const { return folder.filePath(name); }
    void start();

    QTemporaryDir folder;
    QProcess daemon;
    QString error;
};
