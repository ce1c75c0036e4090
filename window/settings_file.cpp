// SPDX-License-Identifier: MIT
// The window's settings file, read through the table of shared options.
#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace {

std::string Problem(const QString& path, const QString& key, const std::string& message) {
  return path.toStdString() + ", key \"" + key.toStdString() + "\": " + message;
}

}  // namespace

QString SettingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/monthpage/monthpage.conf";
}

std::vector<std::string> ReadSettingsFile(const QString& path, const std::set<std::string>& given,
                                          SharedSettings& settings) {
  std::vector<std::string> problems;
  std::set<std::string> fromFile;
  if (QFileInfo::exists(path)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      problems.push_back(path.toStdString() + ": " + file.errorString().toStdString());
    } else {
      file.close();
      const QSettings ini(path, QSettings::IniFormat);
      if (ini.status() != QSettings::NoError) {
        problems.push_back(path.toStdString() + ": not a settings file in INI format");
      }
      for (const QString& key : ini.allKeys()) {
        const std::string name = "--" + key.toStdString();
        const SharedOption* option = FindSharedOption(name);
        if (option == nullptr) {
          problems.push_back(Problem(path, key, "no such setting"));
          continue;
        }
        if (given.count(name)) continue;
        // An option without a value is a switch: on when the key is true.
        if (option->value == nullptr) {
          const QString value = ini.value(key).toString().trimmed().toLower();
          if (value == "true") {
            option->read(std::string(), settings);
          } else if (value != "false") {
            const QString message = "'" + ini.value(key).toString() + "' is neither true nor false";
            problems.push_back(Problem(path, key, message.toStdString()));
          }
          continue;
        }
        // A value with commas is a list to QSettings: the events files, one by
        // one; for any other key the text as written.
        const QVariant value = ini.value(key);
        QStringList values = value.toStringList();
        if (value.typeId() != QMetaType::QStringList || name != "--events") {
          values = {values.join(", ")};
        }
        // Each key on a copy, so a bad value leaves nothing of it behind.
        SharedSettings read = settings;
        try {
          for (QString text : values) {
            // An events file named relative to the settings' folder.
            if (name == "--events" && !text.isEmpty() && text != "-" &&
                QDir::isRelativePath(text)) {
              text = QFileInfo(path).dir().filePath(text);
            }
            option->read(text.toStdString(), read);
          }
          // Listing the regions is something to ask for once, not to keep.
          if (read.listHolidays) throw UsageError("'list' is for the command line");
          settings = read;
          fromFile.insert(name);
        } catch (const UsageError& error) {
          problems.push_back(Problem(path, key, error.what()));
        }
      }
    }
  }

  // A setting of the file that does not go with the others (a time zone
  // without events, the system's locale when the system names none Qt
  // knows) goes back to its default, one after the other, until they agree.
  struct Default {
    const char* option;
    bool (*mayDisagree)(const SharedSettings&);
    void (*reset)(SharedSettings&);
  };
  const Default defaults[] = {
      {"--timezone",
       [](const SharedSettings& s) { return !s.timeZone.empty() && s.eventFiles.empty(); },
       [](SharedSettings& s) { s.timeZone.clear(); }},
      {"--locale", [](const SharedSettings& s) { return s.locale == "system"; },
       [](SharedSettings& s) { s.locale.clear(); }},
      {"--week-start", [](const SharedSettings& s) { return s.weekStart == 0; },
       [](SharedSettings& s) { s.weekStart = 1; }},
  };
  for (;;) {
    try {
      FinishSharedSettings(settings);
      return problems;
    } catch (const UsageError& error) {
      const Default* culprit = nullptr;
      for (const Default& d : defaults) {
        if (fromFile.count(d.option) && d.mayDisagree(settings)) {
          culprit = &d;
          break;
        }
      }
      if (culprit == nullptr) throw;
      fromFile.erase(culprit->option);
      culprit->reset(settings);
      problems.push_back(Problem(path, QString(culprit->option + 2), error.what()));
    }
  }
}
