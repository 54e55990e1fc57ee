#include "RetypeDialog.h"

#include "CatalogEditor.h"
#include "FolderWords.h"
#include "TakeProcessor.h"
#include "ToolControls.h"
#include "VoiceWav.h"
#include "WordTable.h"
#include "catalog/Catalog.h"
#include "media/ContentPath.h"
#include "widgets/WindowRunner.h"

#include <QBoxLayout>
#include <QCollator>
#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScopedValueRollback>
#include <QStandardItemModel>

#include <algorithm>
#include <numeric>

namespace {

constexpr int iconSide = 48;

QStandardItem *cell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

} // namespace

RetypeDialog::RetypeDialog(QWidget *parent, WindowRunner &runner, FolderWords &words, CatalogEditor &editor,
                           const QString &language, QList<MachineVoice::Voice> voices)
    : QDialog(parent)
    , m_runner(runner)
    , m_words(words)
    , m_editor(editor)
    , m_voices(std::move(voices))
    , m_model(new QStandardItemModel(this))
    , m_table(new WordTable(WordColumn, this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("retype"));
    setWindowTitle(tr("Words in another language"));
    auto *intro = new QLabel(tr("Type each word as your child hears it at home. Tab or Enter keeps the word and goes "
                                "to the next one; each word is written to picdata.txt as soon as you leave it. Until "
                                "you record your own voice for a word, Tessary plays the sound it had before."),
                             this);
    intro->setWordWrap(true);
    m_model->setHorizontalHeaderLabels({tr("Picture"), tr("Category"), tr("Before"), tr("Word")});
    m_table->setObjectName(QStringLiteral("words"));
    m_table->setAccessibleName(tr("Words"));
    m_table->setModel(m_model);
    m_table->setIconSize(QSize(iconSide, iconSide));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(iconSide + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setMinimumHeight(2 * m_status->fontMetrics().lineSpacing());
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // A machine's voice where some synthesiser says a language; else how to get one.
    auto *machine = new QHBoxLayout;
    if (m_voices.isEmpty()) {
        auto *none = new QLabel(tr("A machine voice can say the words until you record yours: install espeak-ng "
                                   "(sudo apt install espeak-ng) and open this window again."),
                                this);
        none->setObjectName(QStringLiteral("noMachineVoice"));
        none->setWordWrap(true);
        machine->addWidget(none, 1);
    } else {
        m_voice = ToolControls::list(QStringLiteral("machineVoiceLanguage"), this);
        QList<int> order(m_voices.size());
        std::iota(order.begin(), order.end(), 0);
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return collator.compare(m_voices[a].name, m_voices[b].name) < 0; });
        for (int i : order)
            m_voice->addItem(m_voices[i].name, i);
        std::optional<MachineVoice::Voice> first = MachineVoice::forLanguage(m_voices, language);
        if (!first)
            first = MachineVoice::forLanguage(m_voices, QStringLiteral("en"));
        if (first) {
            const auto at = std::find_if(m_voices.cbegin(), m_voices.cend(), [&first](const MachineVoice::Voice &v) {
                return v.program == first->program && v.voice == first->voice;
            });
            m_voice->setCurrentIndex(m_voice->findData(int(at - m_voices.cbegin())));
        }
        m_machine = ToolControls::button(tr("Use a machine voice until I record mine"), QStringLiteral("machineVoice"),
                                         this);
        machine->addWidget(ToolControls::label(tr("Machine &voice in"), m_voice, this));
        machine->addWidget(m_voice, 1);
        machine->addWidget(m_machine);
        connect(m_machine, &QAbstractButton::clicked, this, [this] { m_runner.run([this] { useMachineVoice(); }); });
    }

    auto *recordAll = ToolControls::button(tr("Record a&ll..."), QStringLiteral("recordAll"), this);
    auto *close = ToolControls::button(tr("Close"), QStringLiteral("close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(recordAll);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
    layout->addLayout(machine);
    layout->addLayout(buttons);
    connect(recordAll, &QAbstractButton::clicked, this, [this] { done(recordAllCode); });
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);

    fill();
    m_table->resizeColumnsToContents();
    m_table->setColumnWidth(PictureColumn, iconSide + 8);
    connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem *changed) {
        if (changed->column() == WordColumn && !m_quiet)
            m_runner.run([&] { wordTyped(changed->row(), changed->text()); });
    });
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    resize(QSize(760, 640).boundedTo(screen.size() * 9 / 10));
    // The first word open to be typed, once the window shows.
    QMetaObject::invokeMethod(
        this, [this] { m_table->editRow(0); }, Qt::QueuedConnection);
}

void RetypeDialog::fill()
{
    const QScopedValueRollback quiet(m_quiet, true);
    // Each word as it was before the tool first changed the catalogue, found by its picture, so
    // that a parent coming back to mend a word sees what it was; a word added since, as it is.
    QHash<QString, QString> before;
    if (const std::optional<Catalog> original = m_editor.original()) {
        for (int k = 1; k <= Catalog::categoryCount; ++k)
            for (int i = 1; i <= original->count(k); ++i)
                before.insert(original->item(k, i).picture, original->item(k, i).word);
    }
    m_model->setRowCount(0);
    const QString folder = m_words.store().folder();
    for (int i = 0; i < m_words.size(); ++i) {
        const RecordingFolder::Item &item = m_words.at(i);
        auto *picture = cell(QString());
        picture->setIcon(ToolControls::pictureIcon(
            ContentPath::resolve(folder, QLatin1String(ContentPath::pictureFolder), item.picture).path));
        picture->setData(item.word, Qt::AccessibleTextRole);
        auto *word = new QStandardItem(item.word);
        m_model->appendRow(
            {picture, cell(Catalog::categoryName(item.category)), cell(before.value(item.picture, item.word)), word});
    }
}

QString RetypeDialog::summary() const
{
    QStringList said;
    if (m_changed > 0)
        said << (m_changed == 1 ? tr("1 word was typed anew.") : tr("%1 words were typed anew.").arg(m_changed));
    if (m_machineVoices > 0)
        said << (m_machineVoices == 1 ? tr("1 word was given a machine voice.")
                                      : tr("%1 words were given a machine voice.").arg(m_machineVoices));
    return said.join(QLatin1Char(' '));
}

void RetypeDialog::tell(const QString &text)
{
    m_status->setText(text);
}

void RetypeDialog::wordTyped(int row, const QString &typed)
{
    if (row >= m_words.size())
        return;
    const RecordingFolder::Item item = m_words.at(row);
    QStandardItem *cell = m_model->item(row, WordColumn);
    if (typed.trimmed() == item.word) {
        const QScopedValueRollback quiet(m_quiet, true);
        cell->setText(item.word);
        return;
    }
    const bool hadMachineVoice = m_words.voice(row) == VoiceStore::Voice::Machine;
    const Result<CatalogEditor::Place> outcome = m_editor.changeWord(item.category, item.number, typed);
    if (outcome.reloaded()) {
        // Not inside the table's own keeping of the word: the table is made anew after it.
        m_words.readFrom(m_editor.catalog());
        QMetaObject::invokeMethod(
            this,
            [this, row] {
                fill();
                m_table->editRow(row);
            },
            Qt::QueuedConnection);
    } else if (!outcome.done()) {
        const QScopedValueRollback quiet(m_quiet, true);
        cell->setText(item.word);
        m_table->stayOnRow();
    }
    if (!outcome.done()) {
        tell(outcome.message());
        return;
    }
    ++m_changed;
    m_words.readFrom(m_editor.catalog());
    {
        const QScopedValueRollback quiet(m_quiet, true);
        cell->setText(m_words.at(row).word);
    }
    QString said = outcome.message();
    // A machine voice says the word it was made for: it is made again for the new word.
    if (hadMachineVoice && m_voice) {
        const Result<> remade = keepMachineVoice(row, m_voices[m_voice->currentData().toInt()]);
        if (remade.done())
            ++m_machineVoices;
        said += QLatin1Char(' ') + (remade.done() ? tr("Its machine voice says the new word.") : remade.message());
    }
    tell(said);
}

Result<> RetypeDialog::keepMachineVoice(int index, const MachineVoice::Voice &voice)
{
    const QString word = m_words.at(index).word;
    const Result<std::vector<std::int16_t>> said = MachineVoice::say(voice, word);
    if (!said.done())
        return Result<>::failure(said);
    return m_words.keepVoice(m_editor, index,
                             VoiceWav::encodeMachine(said.value(), TakeProcessor::rate, word, voice.madeBy()),
                             VoiceStore::Voice::Machine);
}

void RetypeDialog::useMachineVoice()
{
    const MachineVoice::Voice voice = m_voices[m_voice->currentData().toInt()];
    const QList<int> wanting = m_words.wantingMachineVoice();
    if (wanting.isEmpty()) {
        tell(tr("Every word has your voice, or a machine voice that says it."));
        return;
    }
    QProgressDialog progress(tr("Making a machine voice for each word..."), tr("Cancel"), 0, int(wanting.size()), this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    int made = 0;
    QString problem;
    for (int k = 0; k < wanting.size() && !progress.wasCanceled(); ++k) {
        progress.setValue(k);
        const Result<> kept = keepMachineVoice(wanting[k], voice);
        if (kept.done()) {
            ++made;
            ++m_machineVoices;
        } else if (problem.isEmpty()) {
            problem = kept.message();
        }
        // picdata.txt changed elsewhere: the words are read again, and the parent asks again.
        if (kept.reloaded()) {
            m_words.readFrom(m_editor.catalog());
            fill();
            break;
        }
    }
    progress.setValue(int(wanting.size()));
    QString said = made == 1 ? tr("1 word has a machine voice now (%1).").arg(voice.name)
                             : tr("%1 words have a machine voice now (%2).").arg(made).arg(voice.name);
    said += QLatin1Char(' ') + tr("Record all replaces it with yours, word by word.");
    if (!problem.isEmpty())
        said += QLatin1Char('\n') + problem;
    tell(said);
    // Back to the words, on the one the parent was at: a key typed goes into it, Escape closes.
    m_table->setFocus(Qt::OtherFocusReason);
}
