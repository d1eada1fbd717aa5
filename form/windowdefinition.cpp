/*
 * Turns the JSON of windows and controls into WindowDefinition and ControlDefinition values and
 * checks them. Each step runs within a context, so a fault names its window and control. New
 * controls and partial changes to a taken window's controls go through one key setter, which
 * leaves absent keys as they were. checkWindowShape tests client size, names, containers and
 * buttons, and checkWindow adds that every drawing named is carried as a raster picture.
 */
#include "windowdefinition.h"

#include "contenterror.h"
#include "jsonreading.h"
#include "rasterpicture.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

namespace form {

namespace {

// Keys that apply to every kind of control, and those that apply to some kinds only.
const QStringList CommonKeys = {"name", "kind", "parent", "geometry", "enabled", "visible", "tab"};
const QStringList TextKeys = {"text", "font"};
const QStringList LabelKeys = {"border", "centred", "autosize", "transparent", "dragOutline"};
const QStringList ButtonKeys = {"default", "cancel"};
const QStringList PictureKeys = {"picture"};
// The union of every kind's keys lets requireKnownKeys refuse a key that no kind knows, before the
// per-kind check refuses one that this kind does not take.
const QStringList ControlKeys = CommonKeys + TextKeys + LabelKeys + ButtonKeys + PictureKeys;
const QStringList WindowKeys = {"name",      "caption", "client",     "border",  "minMaxButtons",
                                "maximized", "taskbar", "background", "controls"};

// A place may lie left of or above its container.
const IntRange Place{-TwipSize.highest, TwipSize.highest};
constexpr double MaxPoints = 100;
const IntRange TabRange{0, 999};

// One ordered table serves both directions, nameOf and kindFromName, so a kind listed here is
// known to both.
const QList<std::pair<QString, ControlKind>> &kindNames()
{
    static const QList<std::pair<QString, ControlKind>> kinds = {{"frame", ControlKind::Frame},
                                                                 {"label", ControlKind::Label},
                                                                 {"button", ControlKind::Button},
                                                                 {"combo", ControlKind::Combo},
                                                                 {"picture", ControlKind::Picture}};
    return kinds;
}

QString nameOf(ControlKind kind)
{
    for (const auto &[name, value] : kindNames()) {
        if (value == kind)
            return name;
    }
    return {};
}

// For example, a picture takes only the common keys and "picture", so "text" on it is refused; a
// frame or combo takes text and font but no label or button keys.
QStringList keysOfKind(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame:
    case ControlKind::Combo:
        return CommonKeys + TextKeys;
    case ControlKind::Label:
        return CommonKeys + TextKeys + LabelKeys;
    case ControlKind::Button:
        return CommonKeys + TextKeys + ButtonKeys;
    case ControlKind::Picture:
        return CommonKeys + PictureKeys;
    }
    return CommonKeys;
}

// Whether the program carries the drawing at path. A NUL names no file; asked of the file system, it would
// only bring a warning.
bool carried(const QString &path)
{
    return !path.contains(QChar(0)) && QFile::exists(path);
}

// A key that would do nothing on a control of this kind is an error, not a silent no-op.
void requireKeysOfKind(ControlKind kind, const QJsonObject &json)
{
    // When content is not being proved, keys are not matched to the kind, but applyControlKeys
    // still refuses keys that no kind knows.
    if (!provingContent())
        return;
    requireKnownKeys(json, ControlKeys);
    const QStringList allowed = keysOfKind(kind);
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!allowed.contains(it.key()))
            throw ContentError(
                QStringLiteral("key %1 does not apply to a %2").arg(quoted(it.key()), nameOf(kind)));
    }
}

ControlKind kindFromName(const QString &kind)
{
    for (const auto &[name, value] : kindNames()) {
        if (name == kind)
            return value;
    }
    throw ContentError(QStringLiteral("key \"kind\": unknown kind %1").arg(quoted(kind)));
}

BorderKind borderFromName(const QString &border)
{
    if (border == QLatin1String("none"))
        return BorderKind::None;
    if (border == QLatin1String("fixed"))
        return BorderKind::Fixed;
    if (border == QLatin1String("sizable"))
        return BorderKind::Sizable;
    throw ContentError(QStringLiteral("key \"border\": unknown border %1").arg(quoted(border)));
}

TwipRect rectAt(const QJsonObject &json, const QString &key)
{
    // Four numbers in the order x, y, width, height. x and y may go negative down to minus the
    // largest size.
    const QList<int> values = intsAt(json, key, {Place, Place, TwipSize, TwipSize});
    return {values[0], values[1], values[2], values[3]};
}

FontDefinition fontFromJson(const QJsonObject &json)
{
    return withinContext(QStringLiteral("key \"font\""), [&] {
        requireKnownKeys(json, {"family", "points", "bold", "italic", "underline"});
        // The font is built from defaults, not from the control's earlier font: a change giving
        // only {"bold": true} also sets 8 points and turns italic and underline off.
        FontDefinition font;
        font.family = stringAt(json, "family");
        font.points = doubleAt(json, "points", 8.0);
        // For example, 0 and 100.5 are refused and 100 is taken.
        if (font.points <= 0 || font.points > MaxPoints)
            throw ContentError(
                QStringLiteral("key \"points\" must be above 0 and at most %1").arg(MaxPoints));
        font.bold = boolAt(json, "bold", false);
        font.italic = boolAt(json, "italic", false);
        font.underline = boolAt(json, "underline", false);
        return font;
    });
}

// Sets the keys present in json; those absent keep the control's values.
void applyControlKeys(ControlDefinition &control, const QJsonObject &json)
{
    requireKnownKeys(json, ControlKeys);
    // Each key falls back to the control's current value, so the same setter fills a new control
    // and applies a partial change to an existing one.
    control.name = stringAt(json, "name", control.name);
    // An empty name would be found by every control that lies in no frame, as its container.
    if (control.name.isEmpty())
        throw ContentError(QStringLiteral("key \"name\" must not be empty"));
    control.parent = stringAt(json, "parent", control.parent);
    control.text = stringAt(json, "text", control.text);
    // geometry and font have no partial form: when present, they replace the whole rectangle or
    // font.
    if (json.contains("geometry"))
        control.geometry = rectAt(json, "geometry");
    if (json.contains("font"))
        control.font = fontFromJson(objectAt(json, "font"));
    control.enabled = boolAt(json, "enabled", control.enabled);
    control.visible = boolAt(json, "visible", control.visible);
    if (json.contains("tab"))
        control.tabIndex = intAt(json, "tab", TabRange);
    control.border = boolAt(json, "border", control.border);
    control.centred = boolAt(json, "centred", control.centred);
    control.autoSize = boolAt(json, "autosize", control.autoSize);
    control.transparent = boolAt(json, "transparent", control.transparent);
    control.dragOutline = boolAt(json, "dragOutline", control.dragOutline);
    control.isDefault = boolAt(json, "default", control.isDefault);
    control.isCancel = boolAt(json, "cancel", control.isCancel);
    control.picture = stringAt(json, "picture", control.picture);
}

void applyChangeKeys(ControlDefinition &control, const QJsonObject &changes)
{
    // kind is fixed because the change's keys were checked against the control's existing kind.
    if (changes.contains("kind"))
        throw ContentError(QStringLiteral("key \"kind\" cannot be changed"));
    applyControlKeys(control, changes);
}

} // namespace

// The pointer is into controls and stays valid only until that list is changed.
const ControlDefinition *WindowDefinition::control(const QString &name) const
{
    const int index = indexOf(name);
    return index < 0 ? nullptr : &controls[index];
}

ControlDefinition *WindowDefinition::control(const QString &name)
{
    const int index = indexOf(name);
    return index < 0 ? nullptr : &controls[index];
}

// Finds the first match by linear search and returns -1 when there is none; checkWindowShape
// relies on first-match to spot a repeated name.
int WindowDefinition::indexOf(const QString &name) const
{
    for (int i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name)
            return i;
    }
    return -1;
}

QString formName(int number)
{
    return QStringLiteral("Form%1").arg(number);
}

// For example, "logo.v2.bmp" gives pictureFolder + "/logo.raster".
QString WindowDefinition::picturePath(const QString &file) const
{
    // Drawings are rendered into raster pictures of the same name while building; the name ends at its first
    // dot there as here.
    return pictureFolder + QLatin1Char('/') + QFileInfo(file).baseName() + QLatin1String(RasterPictureSuffix);
}

ControlDefinition controlFromJson(const QJsonObject &json)
{
    const QString name = stringAt(json, "name");
    // The context names the control, or "?" when it has no name, before any check can throw.
    return withinContext(QStringLiteral("control %1").arg(name.isEmpty() ? QStringLiteral("?") : named(name)),
                         [&] {
                             if (!json.contains("name"))
                                 throw ContentError(QStringLiteral("key \"name\" is missing"));
                             if (!json.contains("geometry"))
                                 throw ContentError(QStringLiteral("key \"geometry\" is missing"));
                             ControlDefinition control;
                             // The kind is read first because it decides which keys
                             // requireKeysOfKind allows.
                             control.kind = kindFromName(stringAt(json, "kind"));
                             requireKeysOfKind(control.kind, json);
                             // Applied onto a default-constructed control, so absent keys keep
                             // their defaults.
                             applyControlKeys(control, json);
                             return control;
                         });
}

WindowDefinition windowFromJson(const QJsonObject &json, const QString &pictureFolder)
{
    const QString name = stringAt(json, "name");
    return withinContext(
        QStringLiteral("window %1").arg(name.isEmpty() ? QStringLiteral("?") : named(name)), [&] {
            requireKnownKeys(json, WindowKeys);
            // The name must not be empty; caption and background may be absent.
            if (name.isEmpty())
                throw ContentError(QStringLiteral("key \"name\" must name the window"));
            WindowDefinition window;
            window.name = name;
            window.pictureFolder = pictureFolder;
            window.caption = stringAt(json, "caption");
            // client is two sizes, width then height; checkWindowShape later demands that both be
            // above zero.
            const QList<int> client = intsAt(json, "client", {TwipSize, TwipSize});
            window.clientWidth = client[0];
            window.clientHeight = client[1];
            // Defaults: a sizable border, min and max buttons, not maximized, shown in the task
            // bar.
            window.border = borderFromName(stringAt(json, "border", QStringLiteral("sizable")));
            window.minMaxButtons = boolAt(json, "minMaxButtons", true);
            window.maximized = boolAt(json, "maximized", false);
            window.inTaskBar = boolAt(json, "taskbar", true);
            window.background = stringAt(json, "background");
            // Controls keep their JSON order, which checkWindowShape uses for its
            // frame-before-child rule.
            for (const QJsonObject &control : objectsAt(json, "controls"))
                window.controls.append(controlFromJson(control));
            return window;
        });
}

QJsonObject controlChangesAt(const QJsonObject &json, const QString &key)
{
    const QJsonObject changes = objectAt(json, key);
    // Each change is tried on a scratch control that bears only its name, so bad values and a
    // changed "kind" fail before the window is built; per-kind keys are checked later against the
    // real control. When content is not being proved, the loop ends at once.
    for (auto it = changes.begin(); it != changes.end() && provingContent(); ++it) {
        withinContext(QStringLiteral("control %1").arg(named(it.key())), [&] {
            if (!it.value().isObject())
                throw ContentError(QStringLiteral("key \"%1\": the changes must be an object").arg(key));
            ControlDefinition unchanged;
            unchanged.name = it.key();
            applyChangeKeys(unchanged, it.value().toObject());
        });
    }
    return changes;
}

void applyControlChanges(WindowDefinition &window, const QJsonObject &changesByControl)
{
    // A value that is not an object converts to an empty object, which changes nothing but still
    // requires the control to exist.
    for (auto it = changesByControl.begin(); it != changesByControl.end(); ++it)
        applyControlChanges(window, it.key(), it.value().toObject());
}

void applyControlChanges(WindowDefinition &window, const QString &name, const QJsonObject &changes)
{
    withinContext(QStringLiteral("control %1").arg(named(name)), [&] {
        ControlDefinition *control = window.control(name);
        if (!control)
            throw ContentError(QStringLiteral("no such control in %1").arg(named(window.name)));
        // Keys are checked against the existing control's kind before any of them is applied.
        requireKeysOfKind(control->kind, changes);
        applyChangeKeys(*control, changes);
        // A renamed frame takes its children with it. Renaming "Frame1" to "Frame2" sets every
        // control whose parent was "Frame1" to "Frame2", which keeps the container rule true.
        if (control->name != name) {
            for (ControlDefinition &child : window.controls) {
                if (child.parent == name)
                    child.parent = control->name;
            }
        }
    });
}

void insertBehind(WindowDefinition &window, const ControlDefinition &control)
{
    // The control goes right after its container, ahead of that container's other children. With
    // no parent, or an unknown one, indexOf gives -1 and the control goes first in the list. A
    // frame therefore still precedes its new child.
    const int parent = window.indexOf(control.parent);
    window.controls.insert(parent + 1, control);
}

void checkWindowShape(const WindowDefinition &window)
{
    withinContext(QStringLiteral("window %1").arg(named(window.name)), [&] {
        if (window.clientWidth <= 0 || window.clientHeight <= 0)
            throw ContentError(QStringLiteral("key \"client\" must be a size"));
        int defaults = 0;
        int cancels = 0;
        for (int i = 0; i < window.controls.size(); ++i) {
            const ControlDefinition &control = window.controls[i];
            withinContext(QStringLiteral("control %1").arg(named(control.name)), [&] {
                // indexOf returns the first control with a given name, so a later duplicate at i
                // finds an earlier index and fails.
                if (window.indexOf(control.name) != i)
                    throw ContentError(QStringLiteral("key \"name\": the name is not unique"));
                if (!control.parent.isEmpty()) {
                    const int parent = window.indexOf(control.parent);
                    // The container must be a frame that comes earlier in the list, so a control
                    // that names itself or a later control fails.
                    if (parent < 0 || parent >= i || window.controls[parent].kind != ControlKind::Frame)
                        throw ContentError(QStringLiteral("key \"parent\": no frame %1 before it")
                                               .arg(named(control.parent)));
                }
            });
            // Each bool counts as 0 or 1; a window with two defaults or two cancels fails after
            // the loop.
            defaults += control.isDefault;
            cancels += control.isCancel;
        }
        if (defaults > 1 || cancels > 1)
            throw ContentError(QStringLiteral("more than one default or cancel button"));
    });
}

void checkWindow(const WindowDefinition &window)
{
    // The shape is checked first, so a picture fault is reported only for a well-formed window; a
    // taken window is checked by checkWindowShape alone, because its taker may replace its
    // drawings.
    checkWindowShape(window);
    withinContext(QStringLiteral("window %1").arg(named(window.name)), [&] {
        if (!window.background.isEmpty() && !carried(window.picturePath(window.background)))
            throw ContentError(QStringLiteral("key \"background\": picture %1 is not carried by the program")
                                   .arg(quoted(window.background)));
        for (const ControlDefinition &control : window.controls) {
            // Only picture controls must have their drawing carried.
            if (control.kind == ControlKind::Picture && !carried(window.picturePath(control.picture)))
                throw ContentError(
                    QStringLiteral("control %1: key \"picture\": picture %2 is not carried by the program")
                        .arg(named(control.name), quoted(control.picture)));
        }
    });
}

} // namespace form
