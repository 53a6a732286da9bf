/*
 * Makes fonts for the two design families and registers substitutes for whichever of them the
 * system lacks. DesignFont triggers the registration itself, so callers need no set-up call of
 * their own.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace kaitentai::platform {

namespace {

// Substitutes in order of preference: the IPA P fonts share the proportional metrics of the design's fonts.
QStringList SubstitutesFor(const QString& family, const QStringList& japanese) {
  QStringList wanted = family == kMincho
                           ? QStringList{QStringLiteral("IPAPMincho"), QStringLiteral("IPA P明朝"),
                                         QStringLiteral("IPAMincho"), QStringLiteral("IPAPGothic")}
                           : QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                         QStringLiteral("IPAGothic"), QStringLiteral("IPAPMincho")};
  QStringList found;
  // Preferred names come first, limited to those installed; the remaining Japanese families follow
  // without repeats. With only IPAGothic and IPAPMincho present, kGothic gets them in that order.
  for (const QString& name : wanted) {
    if (japanese.contains(name)) found << name;
  }
  for (const QString& name : japanese) {
    if (!found.contains(name)) found << name;
  }
  return found;
}

}  // namespace

void InstallFontSubstitutions() {
  // The families are looked up on the first call only, so fonts added later do not change the
  // substitutions.
  static bool installed = false;
  if (installed) return;
  installed = true;
  const QStringList families = QFontDatabase::families();
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  for (const QString& family : {kGothic, kMincho}) {
    // An installed design family needs no substitute.
    if (families.contains(family)) continue;
    QFont::insertSubstitutions(family, SubstitutesFor(family, japanese));
  }
}

QFont DesignFont(const QString& family, double points) {
  InstallFontSubstitutions();
  QFont font(family);
  font.setPointSizeF(points);
  font.setWeight(QFont::Normal);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace kaitentai::platform
