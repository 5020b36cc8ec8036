// Every window and dialog the filter can show, in each shipped language: no
// text shown is left in English where the language has its own wording, and
// every text shown is one the language's catalogues give (alone or with its
// arguments filled in), one of Qt's own texts in that language, or a name
// that stays as it is (numbers, paths, the built-in presets' files, product
// names, key names). The main window runs on a host image, as the entry point
// shows it, in both of its panel modes; the boxes of a damaged preset, a save
// into a folder that cannot be made and the installation message are walked
// too.
// The English wordings are those of the English catalogues and, for Qt's own
// dialogs and buttons, the texts Qt's German (or, for German, French)
// catalogue translates.

#include "FakeHostImage.h"
#include "filters/halvane/presets/NewPresetUI.h"
#include "filters/halvane/controller/PanelTestSupport.h"
#include "filters/halvane/presets/PresetServices.h"
#include "filters/halvane/controller/PresetTestSupport.h"
#include "translations/LanguageTestSupport.h"
#include "gpu/GPUWidget.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/RoundedShadowdedDialog.h"
#include "plugin/GetWsNameUI.h"
#include "plugin/OptionsUI.h"
#include "plugin/PluginUI.h"
#include "platform/CocoaGlue.h"
#include "support/PaintedTexts.h"
#include "worker/ApplicationLifetime.h"
#include "worker/LanguageSupport.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>
#include <QXmlStreamReader>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace file_EveryShownTextTest {

namespace {

using namespace Orbel;

QString withoutMnemonic(QString text)
{
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text.trimmed();
}

// The wording of every message of a language's catalogue sources, by
// context, source text and disambiguation.
QHash<QString, QString> catalogue(const QString& code)
{
  QHash<QString, QString> texts;
  for (const char* stem : {"halvane_", "orbellib_"}) {
    QFile file(QStringLiteral(HALVANE_CATALOGUE_DIR "/") + QLatin1String(stem) + code + QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement())
        continue;
      if (xml.name() == QLatin1String("name"))
        context = xml.readElementText();
      else if (xml.name() == QLatin1String("message"))
        source.clear(), comment.clear();
      else if (xml.name() == QLatin1String("source"))
        source = xml.readElementText();
      else if (xml.name() == QLatin1String("comment"))
        comment = xml.readElementText();
      else if (xml.name() == QLatin1String("translation"))
        texts.insert(context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment, xml.readElementText());
    }
  }
  return texts;
}

// The source texts a language's glossary keeps as in English.
QSet<QString> keptSources(const QString& code)
{
  QSet<QString> kept;
  QFile file(QStringLiteral(HALVANE_CATALOGUE_DIR "/glossary/") + code + QStringLiteral(".md"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  bool inside = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("## ")))
      inside = line.mid(3).trimmed() == QLatin1String("Kept as in English");
    else if (inside && line.startsWith(QLatin1String("| `")))
      kept.insert(line.mid(3, line.indexOf(QLatin1Char('`'), 3) - 3));
  }
  return kept;
}

// English wordings that show English when a language leaves them so.
class EnglishTexts
{
public:
  explicit EnglishTexts(const QString& code)
  {
    const QHash<QString, QString> english = catalogue(QStringLiteral("en"));
    const QHash<QString, QString> translated = catalogue(code);
    const QSet<QString> kept = keptSources(code);
    for (auto it = english.begin(); it != english.end(); ++it) {
      const QString wording = withoutMnemonic(it.value());
      const QString source = it.key().section(QLatin1Char('\x1f'), 1, 1);
      if (wording.isEmpty() || kept.contains(source))
        continue;
      if (withoutMnemonic(translated.value(it.key())) != wording)
        m_english.insert(wording, it.key());
      else
        m_sameInTheLanguage.insert(wording);
    }
    // Wordings with arguments ("Quit %1") show with the arguments filled in.
    for (auto it = m_english.begin(); it != m_english.end(); ++it) {
      if (m_sameInTheLanguage.contains(it.key()) || !it.key().contains(QRegularExpression(QStringLiteral("%[1-9]"))))
        continue;
      QString fixed = it.key();
      fixed.remove(QRegularExpression(QStringLiteral("%[1-9]")));
      if (fixed.simplified().size() < 4)
        continue;
      QString pattern = QRegularExpression::escape(it.key());
      pattern.replace(QRegularExpression(QStringLiteral("%[1-9]")), QStringLiteral(".+"));
      m_filledIn.push_back({QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')), it.value()});
    }
    // Qt's own texts: those another language's catalogue of Qt words differently.
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QString other = code == QLatin1String("de") ? QStringLiteral("qtbase_fr") : QStringLiteral("qtbase_de");
    EXPECT_TRUE(m_reference.load(other, folder));
    // The language's own wording of Qt's texts, where it has one, may be the English one ("No" in Spanish).
    const QHash<QString, QString> qtNames = {{"jp", "ja"}, {"cn", "zh_CN"}, {"pt", "pt_PT"}};
    EXPECT_TRUE(m_languageQt[0].load(QStringLiteral("qt_") + qtNames.value(code, code), folder)) << code.toStdString();
    m_languageQt[1].load(QStringLiteral(":/translate/Translations/qtbase_") + code + QStringLiteral(".qm"));
  }

  // Why a shown text is English, or empty.
  QString englishOf(const QString& shown) const
  {
    const QString text = withoutMnemonic(shown);
    if (text.isEmpty())
      return QString();
    if (m_english.contains(text) && !m_sameInTheLanguage.contains(text))
      return QStringLiteral("English of ") + QString(m_english.value(text)).replace(QLatin1Char('\x1f'), QLatin1Char('/'));
    for (const auto& filled : m_filledIn)
      if (filled.first.match(text).hasMatch())
        return QStringLiteral("English of ") + QString(filled.second).replace(QLatin1Char('\x1f'), QLatin1Char('/'));
    for (const char* context : {"QPlatformTheme", "QFileDialog", "QFileSystemModel", "QMessageBox", "QDialogButtonBox"}) {
      const QByteArray source = shown.toUtf8();
      const QString elsewhere = m_reference.translate(context, source.constData());
      const bool own = !m_languageQt[0].translate(context, source.constData()).isEmpty() ||
                       !m_languageQt[1].translate(context, source.constData()).isEmpty();
      if (!elsewhere.isEmpty() && elsewhere != shown && !own)
        return QStringLiteral("Qt's English of ") + QLatin1String(context) + QLatin1Char('/') + shown;
    }
    return QString();
  }

private:
  QHash<QString, QString> m_english;
  QSet<QString> m_sameInTheLanguage;
  std::vector<std::pair<QRegularExpression, QString>> m_filledIn;
  QTranslator m_reference;
  QTranslator m_languageQt[2];
};

// The translations of a Qt translation source, numerus forms apart.
void addTranslations(QXmlStreamReader& xml, QSet<QString>& into)
{
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && (xml.name() == QLatin1String("translation") ||
                                 xml.name() == QLatin1String("numerusform"))) {
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (!text.trimmed().isEmpty())
        into.insert(text);
    }
  }
}

// Qt's own texts in a language: the catalogues Qt loads for it (read back
// from their compiled form by lconvert) and our own supplement.
QSet<QString> qtWordings(const QString& code)
{
  static const QHash<QString, QString> names = {{"jp", "ja"}, {"cn", "zh_CN"}, {"pt", "pt_PT"}};
  const QString name = names.value(code, code);
  const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
  QSet<QString> texts;
  for (const QString& stem : {QStringLiteral("qt_"), QStringLiteral("qtbase_")}) {
    const QString qm = folder + QLatin1Char('/') + stem + name + QStringLiteral(".qm");
    if (!QFileInfo::exists(qm))
      continue;
    QProcess lconvert;
    lconvert.start(QStringLiteral(HALVANE_LCONVERT), {QStringLiteral("-i"), qm, QStringLiteral("-of"), QStringLiteral("ts")});
    EXPECT_TRUE(lconvert.waitForFinished(60000)) << qm.toStdString();
    QXmlStreamReader xml(lconvert.readAllStandardOutput());
    addTranslations(xml, texts);
  }
  QFile own(QStringLiteral(HALVANE_CATALOGUE_DIR "/qtbase_") + code + QStringLiteral(".ts"));
  if (own.open(QIODevice::ReadOnly)) {
    QXmlStreamReader xml(&own);
    addTranslations(xml, texts);
  }
  EXPECT_FALSE(texts.isEmpty()) << "no Qt texts in " << code.toStdString();
  return texts;
}

// What a language may show: its catalogues' wordings, alone or with their
// arguments filled in by what it may show, Qt's texts in that language, and
// the names that stay as they are.
class LanguageTexts
{
public:
  explicit LanguageTexts(const QString& code)
  {
    for (const QString& wording : catalogue(code))
      add(wording);
    for (const QString& wording : qtWordings(code))
      add(wording);
    // Product names, the image modes, and each language's own name as the
    // Options dialog offers it.
    for (const char* name : {"Halvane", "ORBEL", "ORBEL Halvane", "Photoshop", "Photoshop Elements", "OpenGL", "RGB",
                             "CMYK", "Lab", "Gray", "English", "Deutsch", "Français", "Español", "Italiano",
                             "Português", "日本語", "简体中文", "Русский"})
      m_wordings.insert(QString::fromUtf8(name));
    // The window's title is made of names and numbers.
    for (const char* format : {"%1 %2 v.%3", "%1 %2 v.%3 - %4 (%7/%8, %5x%6)"})
      addPattern(QString::fromLatin1(format), QStringLiteral("(.*)"));
    // The built-in presets go by their files' names.
    QDirIterator presets(QStringLiteral(HALVANE_BUNDLE_DIR "/Presets"), {QStringLiteral("*.xml")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (presets.hasNext()) {
      const QFileInfo file(presets.next());
      m_wordings.insert(file.fileName());
      m_wordings.insert(file.completeBaseName());
    }
  }

  // Names of the test's own making (a work space, a document).
  void addName(const QString& name) { m_wordings.insert(name); }

  bool recognises(const QString& shown, int depth = 0) const
  {
    const QString text = withoutMnemonic(shown);
    if (text.isEmpty() || m_wordings.contains(text) || m_wordings.contains(shown.trimmed()) || isName(text, depth))
      return true;
    if (depth >= 3)
      return false;
    // Two texts side by side: a name and its number ("Ring 2"), Qt's
    // "Show " and a column's name.
    for (int space = text.indexOf(QLatin1Char(' ')); space > 0; space = text.indexOf(QLatin1Char(' '), space + 1))
      if (recognisesWhole(text.left(space), depth + 1) && recognisesWhole(text.mid(space + 1), depth + 1))
        return true;
    // The same in a language written without spaces ("表示" and "サイズ").
    if (!text.contains(QLatin1Char(' ')) && text.size() <= 24)
      for (int i = 1; i < text.size(); ++i)
        if (m_wordings.contains(text.left(i)) && m_wordings.contains(text.mid(i)))
          return true;
    // A text and its key in parentheses, as the hints of tools and buttons
    // show their shortcuts.
    static const QRegularExpression withKey(QStringLiteral("^(.+) \\(([^()]+)\\)$"));
    if (const QRegularExpressionMatch key = withKey.match(text);
        key.hasMatch() && isKey(key.captured(2)) && recognises(key.captured(1), depth + 1))
      return true;
    for (const auto& pattern : m_patterns)
      for (const QRegularExpression& form : {pattern.first, pattern.second}) {
        const QRegularExpressionMatch match = form.match(text);
        if (!match.hasMatch())
          continue;
        bool all = true;
        for (int i = 1; i <= form.captureCount() && all; ++i)
          all = recognises(match.captured(i), depth + 1);
        if (all)
          return true;
      }
    // A text of several lines, line by line.
    if (text.contains(QLatin1Char('\n'))) {
      for (const QString& line : text.split(QLatin1Char('\n')))
        if (!recognises(line, depth + 1))
          return false;
      return true;
    }
    return false;
  }

  // A run a widget paints of a longer text (a rich text's words between its
  // bold ones, or a run elided at either end): part of a wording.
  bool recognisesPart(const QString& run) const
  {
    if (recognises(run))
      return true;
    for (const QString& piece : run.split(QChar(0x2026), Qt::SkipEmptyParts))
      if (!piece.trimmed().isEmpty() && !m_plain.contains(piece.trimmed()) && !recognises(piece))
        return false;
    return true;
  }

private:
  bool recognisesWhole(const QString& text, int depth) const
  {
    return m_wordings.contains(text) || isName(text, depth) || (depth < 3 && recognises(text, depth));
  }

  void add(const QString& wording)
  {
    QString text = withoutMnemonic(wording);
    if (text.isEmpty())
      return;
    m_wordings.insert(text);
    m_wordings.insert(wording.trimmed());
    // Rich text as a reader sees it, for the runs painted of it.
    QString plain = text;
    plain.replace(QRegularExpression(QStringLiteral("<[^<>]*>")), QStringLiteral("\n"));
    m_plain += plain.replace(QStringLiteral("&amp;"), QStringLiteral("&")) + QLatin1Char('\n');
    // A menu's "...", left out where a button shows the same text.
    addPattern(text, QStringLiteral("(.+)"));
    static const QRegularExpression ellipsis(QStringLiteral("(\\.\\.\\.|\\x{2026})$"));
    if (text.contains(ellipsis)) {
      text.remove(ellipsis);
      m_wordings.insert(text.trimmed());
      addPattern(text.trimmed(), QStringLiteral("(.+)"));
    }
  }

  void addPattern(const QString& text, const QString& capture)
  {
    static const QRegularExpression argument(QStringLiteral("%L?[1-9]"));
    if (!text.contains(argument))
      return;
    QString greedy, lazy;
    int at = 0;
    for (QRegularExpressionMatchIterator it = argument.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QString fixed = QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
      greedy += fixed + capture;
      lazy += fixed + QString(capture).replace(QLatin1Char(')'), QStringLiteral("?)"));
      at = m.capturedEnd();
    }
    const QString tail = QRegularExpression::escape(text.mid(at));
    m_patterns.push_back({QRegularExpression(QLatin1Char('^') + greedy + tail + QLatin1Char('$'),
                                             QRegularExpression::DotMatchesEverythingOption),
                          QRegularExpression(QLatin1Char('^') + lazy + tail + QLatin1Char('$'),
                                             QRegularExpression::DotMatchesEverythingOption)});
  }

  static bool isKey(const QString& text)
  {
    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::NativeText);
    return !key.isEmpty() && key.toString(QKeySequence::NativeText) == text;
  }

  // Numbers and marks, paths, files, keys: no language gives them.
  bool isName(const QString& text, int depth) const
  {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    if (!text.contains(letter))
      return true;
    if (text.startsWith(QLatin1Char('/')) || text.startsWith(QStringLiteral("~/")))
      return true;
    // A file of a preset or its proposed name: the name before ".xml" is a
    // text of the language.
    if (text.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) && text.size() > 4)
      return depth < 3 && recognises(text.chopped(4), depth + 1);
    return isKey(text);
  }

  QSet<QString> m_wordings;
  QString m_plain;
  std::vector<std::pair<QRegularExpression, QRegularExpression>> m_patterns;
};

// The image view draws through OpenGL and shows no text of its own.
bool drawsThroughOpenGL(const QWidget* w)
{
  for (; w; w = w->parentWidget())
    if (qobject_cast<const Orbel::GPU::GPUWidget*>(w) || qobject_cast<const QOpenGLWidget*>(w))
      return true;
  return false;
}

// The texts a widget tree shows: labels, buttons, titles, tabs, items, list
// and tree rows, placeholders, tool and status tips, the actions of its
// menus (filled as they are before they open) and the text runs that shown
// widgets paint themselves.
std::vector<std::pair<std::string, QString>> shownTexts(QWidget* top)
{
  std::vector<std::pair<std::string, QString>> shown;
  const auto add = [&](const QObject* o, const char* what, const QString& text) {
    if (!text.trimmed().isEmpty())
      shown.push_back({o->metaObject()->className() + std::string(" ") + o->objectName().toStdString() + " " + what,
                       text});
  };
  for (QMenu* menu : top->findChildren<QMenu*>())
    emit menu->aboutToShow();
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  widgets.prepend(top);
  for (QWidget* w : widgets) {
    if (w->isWindow())
      add(w, "title", w->windowTitle());
    add(w, "tool tip", w->toolTip());
    add(w, "status tip", w->statusTip());
    // Widgets whose texts are read above paint them in pieces (a mnemonic's
    // letter apart); the runs are read from those that paint texts of
    // their own.
    const bool readAbove = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                           qobject_cast<QGroupBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QTabBar*>(w) ||
                           qobject_cast<QComboBox*>(w);
    if (w->isVisible() && !readAbove && !drawsThroughOpenGL(w))
      for (const HalvaneTest::PaintedText& run : HalvaneTest::paintedTexts(w))
        add(w, "painted", run.text);
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
      std::vector<QModelIndex> parents{QModelIndex()};
      while (!parents.empty()) {
        const QModelIndex parent = parents.back();
        parents.pop_back();
        for (int r = 0; r < view->model()->rowCount(parent); ++r) {
          const QModelIndex row = view->model()->index(r, 0, parent);
          add(w, "row", row.data(Qt::DisplayRole).toString());
          add(w, "row tip", row.data(Qt::ToolTipRole).toString());
          parents.push_back(row);
        }
      }
    }
    if (auto* label = qobject_cast<QLabel*>(w))
      add(w, "text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      add(w, "text", button->text());
    if (auto* box = qobject_cast<QGroupBox*>(w))
      add(w, "title", box->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
      add(w, "placeholder", edit->placeholderText());
    if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i)
        add(w, "tab", tabs->tabText(i));
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i)
        add(w, "item", combo->itemText(i));
    QList<QAction*> actions = w->actions();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->menu())
        actions += tool->menu()->actions();
    for (QAction* action : actions) {
      add(action, "action", action->text());
      add(action, "action status tip", action->statusTip());
      if (action->menu())
        for (QAction* inner : action->menu()->actions())
          add(inner, "action", inner->text());
    }
  }
  return shown;
}

// Runs a call that shows a modal dialog: reads the dialog's texts once it
// shows, then closes it.
std::vector<std::pair<std::string, QString>> textsOfModal(const std::function<void()>& show)
{
  std::vector<std::pair<std::string, QString>> shown;
  int polls = 0;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      // A dialog that never shows fails the test rather than waiting.
      EXPECT_LT(++polls, 2000) << "no dialog showed";
      return;
    }
    shown = shownTexts(modal);
    poll.stop();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
  });
  poll.start();
  show();
  EXPECT_FALSE(shown.empty()) << "no dialog showed";
  return shown;
}

class Panels : public HalvaneTest::PanelHalvane
{
public:
  QWidget* build() { return BuildPanels(); }
  void select(const QModelIndex& index) { presetSelection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect); }
};

class EveryShownText : public LanguageTest::StoredLanguageCase
{
protected:
  EveryShownText() : StoredLanguageCase(QString::fromStdString(GetParam()))
  {
    // The test program lives outside the installed layout: the window finds
    // its presets in the build's bundle.
    qputenv("HALVANE_RESOURCES_DIR", HALVANE_BUNDLE_DIR);
  }
};

TEST_P(EveryShownText, NoWindowOrDialogShowsEnglishWhereTheLanguageHasItsOwn)
{
  const QString code = QString::fromStdString(GetParam());
  ASSERT_EQ(OrbelApplication::instance()->currentLanguage(), code);
  const EnglishTexts english(code);
  LanguageTexts language(code);
  // The test's own work space and document.
  language.addName(QStringLiteral("ws1"));
  language.addName(QStringLiteral("image.png"));

  std::vector<std::pair<std::string, std::vector<std::pair<std::string, QString>>>> windows;
  {
    // The main window with its top bar, menus, docks and the filter's
    // panels, as the entry point shows it over the host's image.
    PluginTest::FakeHostImage host{320, 200};
    std::int16_t result = 1;
    PluginUI w(nullptr, &result);
    w.show();
    ASSERT_TRUE(HalvaneTest::waitFor([&] { return w.workSpace().Filter() != nullptr && w.isVisible(); }));
    ASSERT_TRUE(HalvaneTest::waitFor([&] { return w.toolPalette() && w.toolPalette()->isVisible(); }));
    for (QToolButton* mode : {w.btnExpress, w.btnAdvanced}) {
      mode->click();
      HalvaneTest::settle();
      std::vector<std::pair<std::string, QString>> texts = shownTexts(&w);
      for (Orbel::GUI::DockPanel* panel : w.allPanels())
        texts.push_back({"dock panel " + panel->idString().toStdString() + " title", panel->title()});
      windows.push_back({"main window, " + mode->objectName().toStdString(), std::move(texts)});
    }
    // The rows each element kind and each tool shows only while it is the
    // current one.
    Orbel::Document::Filters::Halvane& filter = *w.filter();
    for (QAction* kind : filter.Form()->btnListNew->menu()->actions()) {
      kind->trigger();
      HalvaneTest::settle();
      windows.push_back({"element properties, kind " + kind->data().toString().toStdString(),
                         shownTexts(filter.Form()->grpElementOpt)});
    }
    for (int tool : {Orbel::Document::Filters::Halvane::kLightsTool, Orbel::Document::Filters::Halvane::kStarDustTool,
                     Orbel::Document::Filters::Halvane::kEraserTool, Orbel::Document::Filters::Halvane::kMaskBrushTool,
                     Orbel::Document::Filters::Halvane::kMaskEraserTool}) {
      if (QAction* action = filter.GetAction(tool); action && !action->isChecked())
        action->trigger();
      HalvaneTest::settle();
      windows.push_back({"tool options, tool " + std::to_string(tool), shownTexts(filter.Form()->grpToolOption)});
    }
    // With the new elements rendered, closing asks whether to keep the result.
    ASSERT_TRUE(HalvaneTest::waitFor([&] {
      w.waitForWorkThread(false);
      return filter.GetViewOption(3).toBool();
    }));
    windows.push_back({"the main window's quit dialog", textsOfModal([&] { w.close(); })});
    // A window that closes asks the application to quit; with no loop of the
    // application's own running, the request would end the next modal loop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
  }
  {
    HalvaneTest::PresetEnvironment environment;
    HalvaneTest::Prompts prompts;
    auto* filter = new Panels;
    Document::WorkSpaceFilter::ptr_t hold(filter);
    QWidget* panels = filter->build();
    ASSERT_NE(panels, nullptr);
    HalvaneTest::settle();
    windows.push_back({"filter panels", shownTexts(panels)});
  }
  {
    // The boxes of a preset file that cannot be read and of a save into a
    // folder that cannot be made, as the preset panel shows them, and the
    // Save Effect dialog with the name it proposes.
    HalvaneTest::PresetEnvironment environment;
    std::vector<std::pair<std::string, QString>> boxes, dialog;
    Document::Filters::ns_Halvane::PresetPromptHooks hooks;
    hooks.messageBox = [&](QMessageBox::Icon icon, const QString& title, const QString& text,
                           QMessageBox::StandardButtons buttons) {
      QMessageBox box(icon, title, text, buttons);
      for (auto& shown : shownTexts(&box))
        boxes.push_back(std::move(shown));
      return int(QMessageBox::Ok);
    };
    hooks.execDialog = [&](QDialog* d) {
      auto* save = static_cast<Document::Filters::NewPresetUI*>(d);
      dialog = shownTexts(save);
      dialog.push_back({"proposed file name", QFileInfo(save->filePath).fileName()});
      save->filePath = QStringLiteral("/proc/self/no-such-folder/effect.xml");
      return int(QDialog::Accepted);
    };
    Document::Filters::ns_Halvane::SetPresetPromptHooksForTests(&hooks);
    auto* filter = new Panels;
    Document::WorkSpaceFilter::ptr_t hold(filter);
    ASSERT_NE(filter->build(), nullptr);
    const QString damaged = environment.user.file(QStringLiteral("damaged.xml"));
    {
      QFile file(damaged);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE Halvane_Preset>\n<Halvane_Preset version=\"2.0\">\n<info");
    }
    QStandardItem* item = Document::Filters::ns_Halvane::NewUserPresetItem(damaged, QPixmap());
    filter->PresetModel()->appendRow(item);
    filter->select(item->index());
    filter->form().btnPresetLoad->click();
    windows.push_back({"damaged preset box", boxes});
    boxes.clear();
    // From a group without presets of the user's, the dialog proposes its
    // default name.
    filter->select(filter->PresetModel()->index(0, 0));
    filter->form().btnPresetSave->click();
    windows.push_back({"Save Effect dialog as the Save command shows it", dialog});
    windows.push_back({"unwritable folder box", boxes});
    Document::Filters::ns_Halvane::SetPresetPromptHooksForTests(nullptr);
  }
  installAlertTranslator();
  windows.push_back({"installation message", shownTexts(installMessageBox().get())});
  setAlertTranslator(nullptr);
  {
    OptionsUI dialog(nullptr);
    windows.push_back({"options dialog", shownTexts(&dialog)});
  }
  {
    Document::Filters::NewPresetUI dialog(nullptr);
    windows.push_back({"Save Effect dialog", shownTexts(&dialog)});
  }
  {
    GetWsNameUI dialog(QStringList{QStringLiteral("ws1")}, nullptr);
    windows.push_back({"work-space dialog", shownTexts(&dialog)});
  }
  windows.push_back({"quit dialog", textsOfModal([] { GUI::showQuitDialog(nullptr, QStringLiteral("image.png")); })});
  windows.push_back({"message box", textsOfModal([] {
                       QMessageBox::question(nullptr, QStringLiteral("Halvane"), QStringLiteral("?"),
                                             QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
                     })});
  windows.push_back({"file dialog", textsOfModal([] {
                       QFileDialog::getOpenFileNames(nullptr, QString(), QString(), QStringLiteral("*.xml"), nullptr,
                                                     QFileDialog::DontUseNativeDialog);
                     })});

  for (const auto& window : windows) {
    EXPECT_FALSE(window.second.empty()) << window.first;
    for (const auto& text : window.second) {
      const QString why = english.englishOf(text.second);
      EXPECT_TRUE(why.isEmpty()) << window.first << ": " << text.first << " \"" << text.second.toStdString()
                                 << "\": " << why.toStdString();
      // The file dialog's views list the disk: names and dates of the system's.
      if (window.first == "file dialog" && (text.first.find(" row") != std::string::npos ||
                                            text.first.find("qt_scrollarea_viewport painted") != std::string::npos))
        continue;
      const bool painted = text.first.size() > 8 && text.first.compare(text.first.size() - 8, 8, " painted") == 0;
      EXPECT_TRUE(!why.isEmpty() || (painted ? language.recognisesPart(text.second) : language.recognises(text.second)))
          << window.first << ": " << text.first << " \"" << text.second.toStdString()
          << "\": no text of the language, of Qt in it, nor a name";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryShownText, testing::ValuesIn(LanguageTest::shippedLanguages()),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryShownText);

} // namespace

} // namespace file_EveryShownTextTest
