// The one save every file goes through: a temporary file renamed into place,
// or in-place writing for devices and FIFOs.
#include "save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void Fail(const QString& fileName, const QString& reason) {
  throw WriteError(QStringLiteral("Cannot write \"%1\": %2").arg(fileName, reason).toStdString());
}

// A device or FIFO (or a link to one) is written in place: renaming a
// temporary file over it would replace the node itself with a regular file.
bool IsSpecialFile(const QString& fileName) {
  const QFileInfo info(fileName);
  return info.exists() && !info.isFile() && !info.isDir();
}

// Writes every byte. A write() cut short by a size limit or a full disk
// reports no error (and errorString() says "Unknown error"); the next write()
// fails with the system's reason, so keep writing until done or refused.
bool WriteAll(QFileDevice& file, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return false;
    done += written;
  }
  return true;
}

void WriteInPlace(const QByteArray& bytes, const QString& fileName) {
  QFile file(fileName);
  // Unbuffered, so that a device that refuses the bytes says so on write().
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(fileName, file.errorString());
  if (!WriteAll(file, bytes)) Fail(fileName, file.errorString());
  file.close();
  if (file.error() != QFileDevice::NoError) Fail(fileName, file.errorString());
}

void WriteAtomically(const QByteArray& bytes, const QString& fileName) {
  QSaveFile file(fileName);
  // Unbuffered, so that a failure shows at write() with its reason rather
  // than at the flush inside commit().
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(fileName, file.errorString());
  if (!WriteAll(file, bytes)) {
    const QString reason = file.errorString();
    file.cancelWriting();
    Fail(fileName, reason);
  }
  // commit() flushes, syncs and renames; on failure it removes the temporary file.
  if (!file.commit()) Fail(fileName, file.errorString());
}

}  // namespace

std::string NativeFileName(const QString& name) { return QFile::encodeName(name).toStdString(); }

void SaveFile(const QByteArray& bytes, const std::string& name) {
  const QString fileName = QFile::decodeName(name.c_str());
  if (IsSpecialFile(fileName)) {
    WriteInPlace(bytes, fileName);
  } else {
    WriteAtomically(bytes, fileName);
  }
}

void SaveFiles(const std::vector<FileToSave>& files) {
  for (const FileToSave& file : files) SaveFile(file.bytes, file.name);
}
