#include "plugin/NewsText.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace Orbel::GUI {

namespace {

// Tags that only format text; everything else is dropped, its text kept.
const QStringList& keptTags()
{
  static const QStringList tags = {
      QStringLiteral("a"),          QStringLiteral("b"),    QStringLiteral("big"),  QStringLiteral("blockquote"),
      QStringLiteral("br"),         QStringLiteral("center"), QStringLiteral("cite"), QStringLiteral("code"),
      QStringLiteral("dd"),         QStringLiteral("del"),  QStringLiteral("div"),  QStringLiteral("dl"),
      QStringLiteral("dt"),         QStringLiteral("em"),   QStringLiteral("font"), QStringLiteral("h1"),
      QStringLiteral("h2"),         QStringLiteral("h3"),   QStringLiteral("h4"),   QStringLiteral("h5"),
      QStringLiteral("h6"),         QStringLiteral("hr"),   QStringLiteral("i"),    QStringLiteral("ins"),
      QStringLiteral("li"),         QStringLiteral("nobr"), QStringLiteral("ol"),   QStringLiteral("p"),
      QStringLiteral("pre"),        QStringLiteral("q"),    QStringLiteral("s"),    QStringLiteral("small"),
      QStringLiteral("span"),       QStringLiteral("strike"), QStringLiteral("strong"), QStringLiteral("sub"),
      QStringLiteral("sup"),        QStringLiteral("tt"),   QStringLiteral("u"),    QStringLiteral("ul"),
  };
  return tags;
}

// Elements whose content is no text to show: style sheets (which can name
// images), scripts, embedded objects, the document head.
const QStringList& droppedWithContent()
{
  static const QStringList tags = {
      QStringLiteral("applet"),   QStringLiteral("audio"),  QStringLiteral("canvas"), QStringLiteral("embed"),
      QStringLiteral("head"),     QStringLiteral("iframe"), QStringLiteral("math"),   QStringLiteral("noscript"),
      QStringLiteral("object"),   QStringLiteral("script"), QStringLiteral("select"), QStringLiteral("style"),
      QStringLiteral("svg"),      QStringLiteral("template"), QStringLiteral("textarea"), QStringLiteral("title"),
      QStringLiteral("video"),
  };
  return tags;
}

bool isVoid(const QString& tag)
{
  return tag == QLatin1String("br") || tag == QLatin1String("hr");
}

QString attributeValue(const QString& raw)
{
  QString v = raw;
  v.replace(QLatin1Char('"'), QLatin1String("&quot;"));
  v.replace(QLatin1Char('<'), QLatin1String("&lt;"));
  v.replace(QLatin1Char('>'), QLatin1String("&gt;"));
  return v;
}

// The attributes a kept tag may carry: a web address for a link, a colour
// for a font, an alignment for a block.
QString keptAttribute(const QString& tag, const QString& name, const QString& value)
{
  if (tag == QLatin1String("a") && name == QLatin1String("href")) {
    const QString v = value.trimmed().toLower();
    if (v.startsWith(QLatin1String("http://")) || v.startsWith(QLatin1String("https://")))
      return QStringLiteral(" href=\"") + attributeValue(value.trimmed()) + QLatin1Char('"');
    return QString();
  }
  if (tag == QLatin1String("font") && name == QLatin1String("color")) {
    static const QRegularExpression colour(QStringLiteral("^#?[A-Za-z0-9]{1,20}$"));
    return colour.match(value).hasMatch() ? QStringLiteral(" color=\"") + value + QLatin1Char('"') : QString();
  }
  if (name == QLatin1String("align") &&
      (tag == QLatin1String("p") || tag == QLatin1String("div") || (tag.size() == 2 && tag[0] == QLatin1Char('h')))) {
    const QString v = value.toLower();
    for (const char* kept : {"left", "right", "center", "justify"}) {
      if (v == QLatin1String(kept))
        return QStringLiteral(" align=\"") + v + QLatin1Char('"');
    }
  }
  return QString();
}

class Cleaner
{
public:
  // Reads at most four times the output's limit: markup that shows nothing
  // (a long image address, say) still leaves room for the text after it.
  Cleaner(const QString& text, int limit)
    : in(text.left(int(std::min<qint64>(qint64(limit) * 4, text.size()))))
    , n(in.size())
    , maxOut(limit)
  {
    out.reserve(std::min(n, limit));
  }

  // Whether the text was cut (input or output over its limit).
  bool cut() const { return cutShort; }

  QString run(int fullSize)
  {
    cutShort = n < fullSize;
    while (i < n) {
      if (out.size() >= maxOut) {
        cutShort = true;
        break;
      }
      const QChar c = in[i];
      if (c != QLatin1Char('<')) {
        if (skipping.isEmpty())
          out += c;
        ++i;
        continue;
      }
      readMarkup();
    }
    while (!open.isEmpty())
      closeTop();
    return out;
  }

private:
  void readMarkup()
  {
    if (in.midRef(i, 4) == QLatin1String("<!--")) {
      const int end = in.indexOf(QLatin1String("-->"), i + 4);
      i = end < 0 ? n : end + 3;
      return;
    }
    int j = i + 1;
    const bool closing = j < n && in[j] == QLatin1Char('/');
    if (closing)
      ++j;
    if (j < n && !closing && (in[j] == QLatin1Char('!') || in[j] == QLatin1Char('?'))) {
      const int end = in.indexOf(QLatin1Char('>'), j);
      i = end < 0 ? n : end + 1;
      return;
    }
    if (j >= n || !in[j].isLetter()) {
      if (skipping.isEmpty())
        out += QLatin1String("&lt;");
      ++i;
      return;
    }
    const int nameStart = j;
    while (j < n && in[j].isLetterOrNumber())
      ++j;
    const QString tag = in.mid(nameStart, j - nameStart).toLower();
    QString attributes;
    bool selfClosed = false;
    for (;;) {
      while (j < n && (in[j].isSpace() || in[j] == QLatin1Char('/'))) {
        selfClosed = in[j] == QLatin1Char('/');
        ++j;
      }
      if (j >= n) { // cut inside a tag: it is dropped
        i = n;
        return;
      }
      if (in[j] == QLatin1Char('>'))
        break;
      selfClosed = false;
      const int attrStart = j;
      while (j < n && !in[j].isSpace() && in[j] != QLatin1Char('=') && in[j] != QLatin1Char('>') &&
             in[j] != QLatin1Char('/'))
        ++j;
      const QString name = in.mid(attrStart, j - attrStart).toLower();
      while (j < n && in[j].isSpace())
        ++j;
      QString value;
      if (j < n && in[j] == QLatin1Char('=')) {
        ++j;
        while (j < n && in[j].isSpace())
          ++j;
        if (j < n && (in[j] == QLatin1Char('"') || in[j] == QLatin1Char('\''))) {
          const int end = in.indexOf(in[j], j + 1);
          if (end < 0) {
            i = n;
            return;
          }
          value = in.mid(j + 1, end - j - 1);
          j = end + 1;
        } else {
          const int valueStart = j;
          while (j < n && !in[j].isSpace() && in[j] != QLatin1Char('>'))
            ++j;
          value = in.mid(valueStart, j - valueStart);
        }
      }
      if (!closing)
        attributes += keptAttribute(tag, name, value);
    }
    i = j + 1;
    element(tag, closing, selfClosed, attributes);
  }

  void element(const QString& tag, bool closing, bool selfClosed, const QString& attributes)
  {
    if (!skipping.isEmpty()) {
      if (closing && tag == skipping)
        skipping.clear();
      return;
    }
    if (!closing && !selfClosed && droppedWithContent().contains(tag)) {
      skipping = tag;
      return;
    }
    if (!keptTags().contains(tag))
      return;
    if (closing) {
      const int at = open.lastIndexOf(tag);
      if (at >= 0) {
        while (open.size() > at)
          closeTop();
      }
      return;
    }
    if (isVoid(tag)) {
      out += QLatin1Char('<') + tag + attributes + QLatin1Char('>');
      return;
    }
    closeImplied(tag);
    if (open.size() >= kMaxNewsNesting)
      return;
    out += QLatin1Char('<') + tag + attributes + QLatin1Char('>');
    open << tag;
  }

  // A paragraph or list item left open ends where the next one starts, as
  // in HTML, rather than nesting deeper with each.
  void closeImplied(const QString& tag)
  {
    if (tag != QLatin1String("p") && tag != QLatin1String("li"))
      return;
    for (int k = open.size() - 1; k >= 0; --k) {
      const QString& o = open[k];
      if (o == tag) {
        while (open.size() > k)
          closeTop();
        return;
      }
      if (o == QLatin1String("ul") || o == QLatin1String("ol") || o == QLatin1String("li") ||
          o == QLatin1String("div") || o == QLatin1String("blockquote"))
        return;
    }
  }

  void closeTop()
  {
    out += QLatin1String("</") + open.takeLast() + QLatin1Char('>');
  }

  const QString in;
  const int n;
  const int maxOut;
  bool cutShort = false;
  int i = 0;
  QString out;
  QStringList open;
  QString skipping; // the element whose content is being left out
};

} // namespace

QString newsRichText(const QString& html, int maxChars)
{
  Cleaner cleaner(html, std::max(0, maxChars));
  QString text = cleaner.run(html.size());
  if (cleaner.cut())
    text += QChar(0x2026);
  return text;
}

} // namespace Orbel::GUI
