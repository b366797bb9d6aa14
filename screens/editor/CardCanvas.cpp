/*
 * Keeps the card's object controls in a map from index to ArtView, made on demand and kept in
 * index order; control 0 is made by the constructor and never unloaded. ShowCardObject fills a
 * control from a PictureObject: art is loaded from its file and stretched over the object's
 * rectangle, while text is drawn into a padded image shown at its own size. Each control, and the
 * card area itself, gets a callback that redraws its picture from the source for a given pixel
 * size. The repaint routines pick controls with an inclusive rectangle test.
 */
#include "screens/editor/CardCanvas.h"

#include "card/AppModel.h"
#include "card/ObjectDrawing.h"
#include "card/TextDrawing.h"
#include "core/AppState.h"
#include "core/Twips.h"
#include "screens/editor/ArtName.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/HoleOverlay.h"

#include <QPainter>

namespace {

// What a screen reader says for a text object: its lines, one after another.
QString textOf(const PictureObject& object) {
    // Only the part of each line before the first line-end marker is spoken. A line without the
    // marker is taken whole, and an object with no Text gives an empty string.
    QStringList lines;
    if (object.Text) {
        for (const QString& line : *object.Text) {
            lines.append(line.section(App().LineEndMarker, 0, 0));
        }
    }
    return lines.join(QLatin1Char(' '));
}

// Overlap with the edges inclusive: a control at x 100 with width 50 has right 150, and it still
// touches edges whose left is 150. Edges all -1 form a single point, so only a control covering
// (-1, -1) matches them.
bool touches(const QRect& control, const CardCanvas::Edges& edges) {
    const qint32 right = control.x() + control.width();
    const qint32 bottom = control.y() + control.height();
    return control.x() <= edges.right && right >= edges.left && control.y() <= edges.bottom &&
           bottom >= edges.top;
}

} // namespace

CardCanvas::CardCanvas(QWidget* window)
    : PointerView<ImagingView>(window), overlay(new HoleOverlay(this)) {
    setObjectName(QStringLiteral("LEADTemplate"));
    setAccessibleName(QStringLiteral("Card"));
    control().setDisplayFit(ImagingControl::DisplayFit::Stretch);
    setSharperPicture([this](const QSize& pixels) { return sharp.picture(control(), pixels); });
    // Control 0 exists from here on, and unloadArt never removes it, so highestArtIndex and arts()
    // see it.
    createArt(0);
}

void CardCanvas::setTwipsRect(const QRect& twips) {
    rectangle = twips;
    setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

ArtView* CardCanvas::createArt(int n) {
    // An existing control is returned as it is. A new one takes the current pointer target, and
    // the sorted map keeps arts() and lastKey in index order.
    ArtView* view = views.value(n);
    if (!view) {
        view = new ArtView(n, this);
        view->setPointerTarget(pointerTarget());
        views.insert(n, view);
    }
    return view;
}

void CardCanvas::unloadArt(int n) {
    // Index 0 is kept. take on a missing index gives null, and deleting null does nothing.
    if (n > 0) {
        delete views.take(n);
    }
}

int CardCanvas::highestArtIndex() const {
    return views.isEmpty() ? 0 : views.lastKey();
}

QImage CardCanvas::textImage(const PictureObject& object, qreal pixels) {
    // The 30 twips added here match the size ShowCardObject gives a text control. With pixels 2,
    // the image is twice the logical size and the text is drawn one logical pixel in, at (2, 2),
    // at twice the scale.
    const QSize size = Twips::size(object.BitmapWidth + 30, object.BitmapHeight + 30);
    QImage image(size.expandedTo(QSize(1, 1)) * pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(QPointF(pixels, pixels),
                      TextDrawing::RenderTextObject(object, pixels / Twips::PerPixel));
    return image;
}

ArtView* CardCanvas::ShowCardObject(PictureObject& object, int n) {
    ArtView* view = createArt(n);
    // The object takes its control's index, which is the key that later lookups by index use.
    object.Index = static_cast<qint16>(n);
    view->setPictureType(object.PictureType);
    if (object.PictureType == PictureObject::ArtObject) {
        view->moveTo(object.Left, object.Top, object.Width, object.Height);
        view->show();
        view->raise();
        view->control().setDisplayFit(ImagingControl::DisplayFit::Stretch);
        const DataManager* catalogue = Model().dataManager.get();
        view->setAccessibleName(
            ArtName(object.Source, catalogue ? catalogue->GraphicsPath() : QString()));
        // The screen picture is drawn for one device pixel a pixel; the print picture has
        // the pixels for more.
        view->setSharperPicture([path = object.Source](const QSize& pixels) {
            return ObjectDrawing::printedArt(path, pixels);
        });
        try {
            ObjectDrawing::loadShapedArt(view->control(), object.Source);
        } catch (const ImagingError&) {
            // Art that is gone shows nothing; the card keeps the object.
        }
    } else if (object.PictureType == PictureObject::TextObject) {
        view->control().setImage({});
        view->moveTo(object.Left, object.Top, object.BitmapWidth + 30, object.BitmapHeight + 30);
        // The image already has the control's padded size, so it is shown unscaled.
        view->control().setDisplayFit(ImagingControl::DisplayFit::Actual);
        view->control().setImage(textImage(object));
        view->setSharperPicture(
            [object, logical = view->control().image().size()](const QSize& pixels) {
                return textImage(object, qreal(pixels.height()) / logical.height());
            });
        view->setAccessibleName(textOf(object));
        view->show();
        view->raise();
    }
    return view;
}

void CardCanvas::RepaintArt(ArtView* view) {
    if (view) {
        view->update();
    }
}

void CardCanvas::RepaintAllArt(const PictureObjects& objects) {
    for (const PictureObjects::Pointer& object : objects) {
        // A missing control for an object's index yields null, which RepaintArt skips.
        RepaintArt(LEADArt(object->Index));
    }
}

QList<ArtView*> CardCanvas::artInRects(const Edges& first, const Edges& second, int except) const {
    QList<ArtView*> found;
    for (ArtView* view : views) {
        // Control 0 is included unless except names it.
        if (view->index() != except &&
            (touches(view->twipsRect(), first) || touches(view->twipsRect(), second))) {
            found.append(view);
        }
    }
    return found;
}

void CardCanvas::RepaintArtInRects(const Edges& first, const Edges& second, bool jiggle,
                                   int except) {
    for (ArtView* view : artInRects(first, second, except)) {
        // With jiggle, RepaintArt asks for a scheduled update; otherwise the control's own Repaint
        // is called.
        if (jiggle) {
            RepaintArt(view);
        } else {
            view->Repaint();
        }
    }
}
