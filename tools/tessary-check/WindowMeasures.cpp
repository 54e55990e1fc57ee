#include "WindowMeasures.h"

#include "forms/Layout.h"
#include "forms/WordLabel.h"
#include "learn/FrmLearn.h"
#include "match/FrmMatch.h"

#include <QFontInfo>
#include <algorithm>

WindowMeasures::WindowMeasures()
{
    for (const LayoutTable *table : {&FrmLearn::table(), &FrmMatch::table()}) {
        for (const ControlSpec &spec : *table) {
            if (spec.word) {
                const Controls built = Layout::build(&m_client, {spec});
                auto *label = built.get<WordLabel>(spec.name);
                m_layoutPixelSize = label->font().pixelSize();
                m_labels << label;
            } else if (spec.kind == ControlKind::PictureBox) {
                const Controls built = Layout::build(&m_client, {spec});
                const QSize inside = built.get(spec.name)->contentsRect().size();
                m_pictureRoom = m_pictureRoom.isValid() ? m_pictureRoom.boundedTo(inside) : inside;
            }
        }
    }
}

WindowMeasures::~WindowMeasures() = default;

WindowMeasures::WordFit WindowMeasures::fitWord(const QString &word)
{
    WordFit worst{Fit::Fits, m_layoutPixelSize};
    for (WordLabel *label : std::as_const(m_labels)) {
        label->setWord(word);
        const int size = label->font().pixelSize();
        const Fit fit = label->wordWrap() ? Fit::Wraps : size < m_layoutPixelSize ? Fit::Smaller : Fit::Fits;
        worst.fit = std::max(worst.fit, fit);
        worst.pixelSize = std::min(worst.pixelSize, size);
    }
    return worst;
}

QString WindowMeasures::wordFamily() const
{
    return m_labels.isEmpty() ? QString() : QFontInfo(m_labels.first()->font()).family();
}

QString WindowMeasures::layoutWordFamily() const
{
    return m_labels.isEmpty() ? QString() : m_labels.first()->font().family();
}
