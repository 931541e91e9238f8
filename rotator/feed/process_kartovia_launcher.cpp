// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/feed/process_kartovia_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <optional>

namespace rotovia
{

namespace
{

struct ProcStat {
    char state = '?';
    quint64 startTime = 0;
};

// State and start time of a process from /proc/<pid>/stat; nothing when it does not exist.
std::optional<ProcStat> readProcStat(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = f.readAll();
    // The command name is in parentheses and may hold spaces or ')': fields follow the last ')'.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // fields[0] is field 3 (state); the start time is field 22.
    if (fields.size() < 20)
        return std::nullopt;
    ProcStat st;
    st.state = fields[0].isEmpty() ? '?' : fields[0][0];
    st.startTime = fields[19].toULongLong();
    return st;
}

} // namespace

ProcessKartoviaLauncher::ProcessKartoviaLauncher(QString programDir, QString programName)
    : m_dir(std::move(programDir)), m_name(std::move(programName))
{
}

QString ProcessKartoviaLauncher::findProgram() const
{
    if (!m_dir.isEmpty()) {
        const QFileInfo own(QDir(m_dir).filePath(m_name));
        if (own.isFile() && own.isExecutable())
            return own.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(m_name);
}

bool ProcessKartoviaLauncher::start()
{
    const QString program = findProgram();
    if (program.isEmpty())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kStartMinimizedVariable), QStringLiteral("1"));
    env.insert(QString::fromLatin1(kCompanionVariable),
               QString::number(QCoreApplication::applicationPid()));
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    // Its output is not ours to show.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid) || pid <= 0)
        return false;
    m_pid = pid;
    const auto st = readProcStat(pid);
    m_startTime = st ? st->startTime : 0;
    return true;
}

bool ProcessKartoviaLauncher::isRunning() const
{
    if (m_pid <= 0)
        return false;
    const auto st = readProcStat(m_pid);
    if (!st || st->state == 'Z' || st->state == 'X')
        return false;
    return m_startTime == 0 || st->startTime == m_startTime;
}

} // namespace rotovia
