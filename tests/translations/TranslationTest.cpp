// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Every language the window speaks: each text translated, its placeholders
// kept, and each laid out in its control's font and size without being cut
// or running into another. TINTARA_TRANSLATIONS names a folder of .qm files
// to check instead of the program's own, as a translator checks a draft.
#include "CssColourNames.h"
#include "HelpDialog.h"
#include "MainWindow.h"
#include "MainWindowDesign.h"
#include "MixRecipe.h"
#include "RecipeText.h"
#include "RectangleShape.h"
#include "Translations.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace tintara {
namespace {

// Checks translations from two sides: the .ts files are parsed as XML to judge the texts
// themselves, and the compiled .qm files are installed to measure the captions in real widgets.
// The codes in this table drive the parameterised tests, and the last test holds them against the
// languages the program reports. A test that looks at widgets or looks names up creates a Language
// first, so that the texts are translated when the window is built. The .qm folder can be chosen
// at run time, but the .ts folder is fixed when the tests are compiled.
const char* const Languages[] = {"en", "de", "fr", "es", "it", "pt_BR", "pl", "ru", "uk", "ja", "zh_CN"};

// An unset variable and an empty one both give the program's built-in resources.
QString translationsFolder()
{
    const QString folder = qEnvironmentVariable("TINTARA_TRANSLATIONS");
    return folder.isEmpty() ? QStringLiteral(":/i18n") : folder;
}

// The language's texts, installed over the English ones for as long as it lives.
class Language {
public:
    // For English nothing is installed, and the texts stay as the source has them. A failed load
    // is recorded as a failure but does not stop the test.
    explicit Language(const QString& code)
    {
        if (code == QLatin1String("en"))
            return;
        for (const QString& base : {QStringLiteral("tintara_"), QStringLiteral("colour-names_")}) {
            auto translator = std::make_unique<QTranslator>();
            EXPECT_TRUE(translator->load(base + code, translationsFolder())) << (base + code).toStdString();
            QCoreApplication::installTranslator(translator.get());
            m_translators.push_back(std::move(translator));
        }
    }
    // The widgets are declared after the Language in the tests, so they are gone before the texts
    // turn back to English here.
    ~Language()
    {
        for (const auto& translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
    }

private:
    // The application keeps bare pointers to the installed translators, so this list owns them.
    // Holding them by pointer also keeps their addresses steady when the vector grows.
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

// One message of a .ts file.
struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one a plural form
    bool unfinished = false;
    // Tells how to read the translations: as plural forms when set, otherwise as one text.
    bool numerus = false;
};

// Walks the XML once, giving a message the context whose name was read last. A read error ends the
// loop and is reported after it; the messages gathered so far are still returned, so callers must
// not take a short or empty list for success.
std::vector<Message> messagesOf(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message{context, {}, {}, false, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
            // Ends at the message's own closing tag, so the outer loop goes on with whatever
            // follows it.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The attributes belong to the current element, so they are read before the
                    // text, which moves the reader on.
                    message.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                    if (message.numerus) {
                        // A plural translation holds child elements, one a form, which
                        // readElementText() on the translation itself would report as an error.
                        while (xml.readNextStartElement())
                            message.translations << xml.readElementText();
                    } else {
                        message.translations << xml.readElementText();
                    }
                } else {
                    // Without skipping to the element's end, its closing tag would end the loop
                    // and the rest of the message would be lost.
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << fileName.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text, sorted: "%1", "%1", "%n".
QStringList placeholders(const QString& text)
{
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    // Sorting lets a translation change the word order: "%2 of %1" and "%1 of %2" give the same
    // list. Repeats are kept, so dropping one of two "%1" still shows.
    found.sort();
    return found;
}

// The plural forms a language's translation gives: Qt's own count for it.
int pluralForms(const QString& code)
{
    if (code == QLatin1String("ja") || code == QLatin1String("zh_CN"))
        return 1;
    if (code == QLatin1String("pl") || code == QLatin1String("ru") || code == QLatin1String("uk"))
        return 3;
    // Also the answer for any code not named above, so a new language with another count needs its
    // own case.
    return 2;
}

// The macro has to be a string literal, as it is joined to the slash at compile time.
QString sourceFile(const QString& name)
{
    return QStringLiteral(TINTARA_TRANSLATIONS_SOURCE "/") + name;
}

class TranslationTest : public ::testing::TestWithParam<const char*> {
protected:
    QString code() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(TranslationTest, EveryTextIsTranslatedWithItsPlaceholders)
{
    if (code() == QLatin1String("en"))
        GTEST_SKIP() << "English is the texts as written";
    const std::vector<Message> messages = messagesOf(sourceFile(QStringLiteral("tintara_%1.ts").arg(code())));
    // A file that failed to open or parse would leave the loop below nothing to check; the floor
    // makes that a failure.
    EXPECT_GE(messages.size(), 150u);
    for (const Message& m : messages) {
        const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
        EXPECT_FALSE(m.unfinished) << where;
        // An empty translation element still adds one empty text. The list is empty where the
        // element is absent or a plural message has no forms.
        ASSERT_FALSE(m.translations.isEmpty()) << where;
        if (m.numerus) {
            EXPECT_EQ(m.translations.size(), pluralForms(code())) << where;
        }
        for (const QString& translation : m.translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
            // A plural form may leave out "%n" where the number is plain (Japanese, "one" forms).
            QStringList wanted = placeholders(m.source), given = placeholders(translation);
            if (m.numerus) {
                wanted.removeAll(QStringLiteral("%n"));
                given.removeAll(QStringLiteral("%n"));
            }
            EXPECT_EQ(given, wanted) << where << " -> " << translation.toStdString();
            // Counts the single ampersands, which mark a shortcut key, by taking off the doubled
            // ones, which show as a plain "&". "&Save && exit" has three in all and one pair: 3 -
            // 2 = 1.
            EXPECT_EQ(translation.count(QLatin1Char('&')) - translation.count(QStringLiteral("&&")) * 2,
                      m.source.count(QLatin1Char('&')) - m.source.count(QStringLiteral("&&")) * 2)
                << "mnemonics: " << where;
        }
    }
}

// Compares the .ts file with what the running program looks up, so a .qm file built from other
// texts fails even when both are complete.
TEST_P(TranslationTest, EveryColourNameIsTranslated)
{
    if (code() == QLatin1String("en"))
        GTEST_SKIP() << "English says the CSS names";
    const Language language(code());
    std::map<QString, QString> names;
    for (const Message& m : messagesOf(sourceFile(QStringLiteral("colour-names_%1.ts").arg(code())))) {
        EXPECT_FALSE(m.unfinished) << m.source.toStdString();
        // A message without a translation is stored as an empty text, as is a name the file lacks
        // when it is looked up below, and both fail the same check.
        names[m.source] = m.translations.value(0);
    }
    for (const CssColourName& css : cssColourNames()) {
        const QString name = QString::fromLatin1(css.name.data(), static_cast<qsizetype>(css.name.size()));
        EXPECT_FALSE(names[name].trimmed().isEmpty()) << name.toStdString();
        // translate() reads the name up to a zero byte, so the table's names must be followed by
        // one.
        EXPECT_EQ(QCoreApplication::translate("CssColourName", css.name.data()), names[name]) << name.toStdString();
    }
}

// Where a label's text is drawn, in its window.
QRect textRect(const QLabel& label)
{
    // Moved from the label's own coordinates to its parent's, where geometry() of its neighbours
    // can be compared.
    const QRect inside = label.contentsRect().translated(label.pos());
    const int width = label.fontMetrics().horizontalAdvance(label.text());
    // QRect's right() is the last pixel inside, hence the 1. With pixels 10 to 109 and a text 30
    // wide, left is 109 + 1 - 30 = 80, and the text covers 80 to 109. A text too wide reaches out
    // of the label, which the caller looks for.
    const int left = label.alignment() & Qt::AlignRight ? inside.right() + 1 - width : inside.left();
    return {left, inside.top(), width, inside.height()};
}

// The room a button's caption needs: the text and the style's margins about it.
int neededWidth(const QPushButton& button)
{
    // Margin and frame count on both sides: with a margin of 4 and a frame of 1, a caption 50 wide
    // needs 60.
    const QStyle& style = *button.style();
    return button.fontMetrics().horizontalAdvance(button.text()) +
           2 * (style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
}

TEST_P(TranslationTest, EveryTextOfTheWindowFitsItsPlace)
{
    const Language language(code());
    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect window = form.rect();

    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        EXPECT_LE(neededWidth(*button), button->width())
            << button->objectName().toStdString() << ": " << button->text().toStdString();
    }

    // Each text stays within the window and its own label, and clear of every other control.
    const QList<QWidget*> controls = form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Direct children alone, since their positions are in the form's coordinates, like the window
    // rectangle.
    for (const QLabel* label : form.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty())
            continue;
        const QRect text = textRect(*label);
        const std::string name = label->objectName().toStdString() + ": " + label->text().toStdString();
        EXPECT_TRUE(window.contains(text)) << name;
        EXPECT_TRUE(label->geometry().contains(text)) << name;
        for (const QWidget* other : controls)
            if (other != label && other->isWindow() == false) {
                // Another label counts by its drawn text, not its box, so two label boxes may
                // overlap as long as their words do not. An empty label is in nobody's way.
                const auto* otherLabel = qobject_cast<const QLabel*>(other);
                const QRect otherRect = otherLabel ? textRect(*otherLabel) : other->geometry();
                if (otherLabel && otherLabel->text().isEmpty())
                    continue;
                EXPECT_FALSE(text.intersects(otherRect)) << name << " runs into " << other->objectName().toStdString();
            }
    }
    // A heading stays over the group it names.
    const struct {
        const char* heading;
        const char* group;
    } headings[] = {{"Label7", "Shape2"}, {"Label8", "Shape5"}};
    for (const auto& h : headings) {
        const QRect text = textRect(*form.findChild<QLabel*>(QLatin1String(h.heading)));
        const QRect group = form.findChild<RectangleShape*>(QLatin1String(h.group))->geometry();
        EXPECT_GE(text.left(), group.left()) << h.heading;
        EXPECT_LE(text.right(), group.right()) << h.heading;
    }

    // The recipe line of four paints fits, its names cut before its numbers
    // and how close it comes.
    const QLabel& result = *form.findChild<QLabel*>(QStringLiteral("mixResult"));
    const MixRecipe far{{3, 2, 1, 96}, 12.34, false};
    const QString recipe = fittedRecipe(far, shownNames(paintNames(startState().paintSet().colours)),
                                        result.fontMetrics(), result.contentsRect().width());
    EXPECT_LE(result.fontMetrics().horizontalAdvance(recipe), result.contentsRect().width()) << recipe.toStdString();
    // Either wording of the difference is accepted, but it must stand whole at the end; a line cut
    // off there matches neither.
    EXPECT_TRUE(recipe.endsWith(differenceText(far.deltaE, far.withinReach)) ||
                recipe.endsWith(differenceText(far.deltaE, true)))
        << recipe.toStdString();
}

TEST_P(TranslationTest, EveryLineOfTheHelpFitsItsWidth)
{
    const Language language(code());
    HelpDialog help(nullptr);
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QPlainTextEdit& text = *help.helpText();
    const QFontMetrics metrics(text.font());
    // The document keeps its margin on both sides: a viewport 400 wide with a margin of 4 leaves
    // 392 for a line.
    const int width = text.viewport()->width() - 2 * int(text.document()->documentMargin());
    for (const QString& line : text.toPlainText().split(QLatin1Char('\n')))
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    for (const QPushButton* button : {help.exitButton(), help.webSiteButton()})
        EXPECT_LE(neededWidth(*button), button->width()) << button->text().toStdString();
    help.close();
}

// GoogleTest takes letters, digits and underscores in these names, so "pt_BR" works where "pt-BR"
// would not.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Every text the window shows or says is one the translators were given.
TEST(TranslationsTest, EveryTextOfTheWindowIsInTheCatalogue)
{
    // Only the source texts of the German file are used, and no Language is created here, because
    // the widgets' texts must be the untranslated ones to be found.
    QSet<QString> catalogue;
    for (const Message& m : messagesOf(sourceFile(QStringLiteral("tintara_de.ts"))))
        catalogue << m.source;
    MainWindow form;
    HelpDialog help(nullptr);
    // Matches the empty text too, so widgets without a caption or accessible name are passed over
    // along with values such as "50 %".
    static const QRegularExpression number(QStringLiteral("^[0-9 %]*$"));
    for (const QWidget* root : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&help)}) {
        for (const QWidget* widget : root->findChildren<QWidget*>()) {
            QStringList texts{widget->accessibleName()};
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                texts << label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                texts << button->text();
            for (const QString& text : texts) {
                if (!number.match(text).hasMatch()) {
                    EXPECT_TRUE(catalogue.contains(text))
                        << widget->objectName().toStdString() << ": \"" << text.toStdString() << "\"";
                }
            }
        }
    }
}

TEST(TranslationsTest, TheProgramCarriesEveryLanguageItIsCheckedIn)
{
    QStringList checked;
    for (const char* code : Languages)
        if (qstrcmp(code, "en") != 0)
            checked << QString::fromLatin1(code);
    // The lists are compared in order, so translatedLanguages() must give its codes sorted and
    // without English.
    checked.sort();
    EXPECT_EQ(translatedLanguages(), checked);
}

} // namespace
} // namespace tintara
