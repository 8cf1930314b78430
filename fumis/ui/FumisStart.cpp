#include "ui/FumisStart.h"

#include "ui/Twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextOption>

namespace fumis::ui {

namespace {

QFont StartScreenFont(double pointSize)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The start screen's picture: a stylised burn, a flame over a strip of forest under a
// rising smoke plume, drawn here so the program needs no image file.
QPixmap BurnPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(QColor(166, 202, 240));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    QPainterPath smoke;
    smoke.moveTo(w * 0.45, h * 0.62);
    smoke.cubicTo(w * 0.2, h * 0.45, w * 0.75, h * 0.3, w * 0.4, h * 0.05);
    smoke.lineTo(w * 0.7, h * 0.05);
    smoke.cubicTo(w * 0.95, h * 0.3, w * 0.5, h * 0.45, w * 0.6, h * 0.62);
    painter.fillPath(smoke, QColor(120, 120, 130, 170));
    QPainterPath flame;
    flame.moveTo(w * 0.3, h * 0.8);
    flame.cubicTo(w * 0.25, h * 0.62, w * 0.45, h * 0.6, w * 0.5, h * 0.45);
    flame.cubicTo(w * 0.58, h * 0.6, w * 0.78, h * 0.64, w * 0.7, h * 0.8);
    flame.closeSubpath();
    QLinearGradient fire(0, h * 0.45, 0, h * 0.8);
    fire.setColorAt(0, QColor(255, 220, 80));
    fire.setColorAt(1, QColor(220, 60, 20));
    painter.fillPath(flame, fire);
    painter.fillRect(QRectF(0, h * 0.8, w, h * 0.2), QColor(60, 110, 50));
    painter.setBrush(QColor(30, 80, 30));
    painter.setPen(Qt::NoPen);
    for (int tree = 0; tree < 5; ++tree) {
        const double x = w * (0.1 + 0.2 * tree);
        const QPointF crown[3]
            = { { x, h * 0.7 }, { x - w * 0.07, h * 0.86 }, { x + w * 0.07, h * 0.86 } };
        painter.drawPolygon(crown, 3);
    }
    return picture;
}

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : { 16, 32, 48, 64 }) {
        icon.addPixmap(BurnPicture(QSize(size, size)));
    }
    return icon;
}

FumisStart::FumisStart(ScenarioRecord& record, QWidget* parent)
    : QWidget(parent)
    , record_(record)
    , picture_(new QLabel(this))
    , text_(new QPlainTextEdit(this))
    , title_(new QLabel(QStringLiteral("FUMIS"), this))
{
    setObjectName(QStringLiteral("FumisStart"));
    setWindowTitle(QStringLiteral("Fumis"));
    ApplyWindowBackground(*this);
    setGeometry(0, 0, TwipsToPixels(*this, 6936), TwipsToPixels(*this, 4764));
    // It never takes the focus or a click: clicks reach the main window's background beneath,
    // which carries the main window's help topic.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setGeometry(TwipsToPixels(*this, 80), TwipsToPixels(*this, 120),
        TwipsToPixels(*this, 1505), TwipsToPixels(*this, 2405));
    picture_->setPixmap(BurnPicture(picture_->size()));

    text_->setObjectName(QStringLiteral("Text1"));
    text_->setGeometry(TwipsToPixels(*this, 1680), TwipsToPixels(*this, 120),
        TwipsToPixels(*this, 5016), TwipsToPixels(*this, 2856));
    text_->setReadOnly(true);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setFont(StartScreenFont(10.8));
    QPalette textPalette = text_->palette();
    textPalette.setColor(QPalette::Base, kWindowBackground);
    text_->setPalette(textPalette);
    text_->setPlainText(QStringLiteral("Fumis\n\nTo start, select New from the File Menu\n\n"
                                       "For more assistance, select the Help Menu\n\n"
                                       "For contact information, select About \n"
                                       "from the Help Menu"));
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WordWrap);
    text_->document()->setDefaultTextOption(centred);

    title_->setObjectName(QStringLiteral("Title"));
    title_->setFont(StartScreenFont(60));
    title_->setAlignment(Qt::AlignCenter);
    title_->adjustSize();
    title_->move(TwipsToPixels(*this, 1536), TwipsToPixels(*this, 3120));
    title_->resize(width() - title_->x(), title_->height());

    record_.StartScreenLoaded = kTrue;
}

FumisStart::~FumisStart()
{
    record_.StartScreenLoaded = kFalse;
}

void FumisStart::SetTextsVisible(bool visible)
{
    text_->setVisible(visible);
    title_->setVisible(visible);
    picture_->setVisible(true);
}

bool FumisStart::TextsVisible() const
{
    return !text_->isHidden() && !title_->isHidden();
}

void FumisStart::SetBusy(bool busy)
{
    if (busy) {
        setCursor(Qt::WaitCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
    repaint();
}

void FumisStart::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    emit Painted();
}

} // namespace fumis::ui
