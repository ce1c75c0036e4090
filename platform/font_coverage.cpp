// SPDX-License-Identifier: MIT
// Finding text no installed font can show.
#include "font_coverage.h"

#include <fontconfig/fontconfig.h>

#include <QChar>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QtGlobal>
#include <set>

#include "canvas_text.h"

namespace {

// Whether any font fontconfig knows has the character.
bool InstalledFontHas(char32_t c) {
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* characters = FcCharSetCreate();
  FcCharSetAddChar(characters, c);
  FcPatternAddCharSet(pattern, FC_CHARSET, characters);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcCharSetDestroy(characters);
  FcPatternDestroy(pattern);
  return found;
}

// Blanks, direction marks and joiners are never drawn: no font needs them.
bool Invisible(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
      return true;
    default:
      return false;
  }
}

// Debian's package with fonts for the character's script.
const char* FontPackageFor(char32_t c) {
  switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
      return "fonts-noto-cjk";
    default:
      return "fonts-noto-core";
  }
}

QtMessageHandler passOn = nullptr;

void DropMissingScriptWarnings(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
  if (type == QtWarningMsg && message.trimmed().startsWith("OpenType support missing for")) return;
  if (passOn != nullptr) {
    passOn(type, context, message);
  } else {
    qt_message_output(type, context, message);
  }
}

}  // namespace

std::string MissingFontNotice(const std::vector<std::string>& texts) {
  // The page's own font first, by its character map alone: most pages need
  // nothing else, and no other font is loaded to find that out.
  const QRawFont pageFont = QRawFont::fromFont(PageFont(8.0));
  std::set<char32_t> checked;
  std::set<std::string> packages;
  std::string first;
  for (const std::string& text : texts) {
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
      if (!checked.insert(c).second || Invisible(c)) continue;
      if (pageFont.supportsCharacter(c) || InstalledFontHas(c)) continue;
      packages.insert(FontPackageFor(c));
      if (first.empty()) first = text;
    }
  }
  if (packages.empty()) return {};
  std::string notice = "no installed font can show \"" + first + "\" (install ";
  for (auto it = packages.begin(); it != packages.end(); ++it) {
    if (it != packages.begin()) notice += " and ";
    notice += *it;
  }
  return notice + ")";
}

void QuietMissingScriptWarnings() {
  const QtMessageHandler previous = qInstallMessageHandler(DropMissingScriptWarnings);
  if (previous != DropMissingScriptWarnings) passOn = previous;
}
