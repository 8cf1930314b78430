#include "ui/ReportFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace fumis::ui {

std::optional<QString> WriteReportText(const QString& path, const QString& reportText)
{
    // Written beside the old file and then put in its place, so a failure half way through
    // never leaves a cut report where the previous one was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("The report could not be saved to %1: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    }
    file.write(reportText.toLatin1());
    file.write("\r\n");
    if (!file.commit()) {
        return QStringLiteral("The report could not be saved to %1: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    }
    return std::nullopt;
}

std::optional<QString> ReadFileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QString text;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n')) {
            line.chop(1);
        }
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        text += QString::fromLatin1(line);
        text += QStringLiteral("\r\n");
    }
    return text;
}

QString FindFileIgnoringCase(const QString& folder, const QString& fileName)
{
    const QDir directory(folder);
    if (directory.exists(fileName)) {
        return directory.filePath(fileName);
    }
    const QStringList names = directory.entryList(QDir::Files);
    for (const QString& name : names) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0) {
            return directory.filePath(name);
        }
    }
    return directory.filePath(fileName);
}

} // namespace fumis::ui
