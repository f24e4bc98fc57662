/*
 * Describes the UI classes to the registry: a name for each class, and names tied to the members
 * and methods that can be set or called through it. Enumerations come first, then the sprite
 * asset, then the components. Buttons, toggles and sliders share one helper for the fields they
 * have in common as selectables, and add their own after it. The registered names are separate
 * from the C++ ones (Label is "Text", TouchJoystick is "Joystick"), so renaming a class leaves
 * them alone, while editing a string changes the name it is known by.
 */
#include "platform/ui/RegisterUi.h"

#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenAnchor.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchJoystick.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiSystem.h"

namespace rs {
namespace {

// Adds the fields of Selectable to the builder of a widget derived from it, and returns that same
// builder so the caller can chain the widget's own fields. A field added here reaches Button,
// Toggle and Slider at once.
template <class T>
ClassBuilder<T>& selectableFields(ClassBuilder<T>& b) {
  return b.field("interactable", &Selectable::interactable)
      .field("targetGraphic", &Selectable::targetGraphic)
      .field("normalColor", &Selectable::normalColor)
      .field("highlightedColor", &Selectable::highlightedColor)
      .field("pressedColor", &Selectable::pressedColor)
      .field("selectedColor", &Selectable::selectedColor)
      .field("disabledColor", &Selectable::disabledColor)
      .field("key", &Selectable::key)
      .field("gamepadButton", &Selectable::gamepadButton)
      .field("action", &Selectable::action)
      .field("showHint", &Selectable::showHint)
      .operation("Select", &Selectable::Select);
}

// Content files write enumerations as int; enumerations of another size stay code-only.
template <class T, class E>
void enumField(ClassBuilder<T>& b, const char* field, E T::*member) {
  // For an enumeration of another size the call is discarded at compile time, so the field is left
  // out without any error.
  if constexpr (sizeof(E) == sizeof(int)) b.field(field, member);
}

// Registers the value names under the same size test as enumField, so an enumeration's names and
// the fields that use it are present or absent together.
template <class E>
void enumType(Registry& registry, const char* name,
              std::initializer_list<std::pair<const char*, E>> values) {
  if constexpr (sizeof(E) == sizeof(int)) registry.enumeration<E>(name, values);
}

}  // namespace

void registerUi(Registry& registry) {
  // Registered directly, without the size test, just as the sprite's `shape` field below is.
  registry.enumeration<SpriteShape>("SpriteShape", {{"Pixels", SpriteShape::Pixels},
                                                    {"Rectangle", SpriteShape::Rectangle},
                                                    {"RoundedPanel", SpriteShape::RoundedPanel},
                                                    {"Circle", SpriteShape::Circle},
                                                    {"Ring", SpriteShape::Ring},
                                                    {"ArrowUp", SpriteShape::ArrowUp},
                                                    {"ArrowDown", SpriteShape::ArrowDown},
                                                    {"ArrowLeft", SpriteShape::ArrowLeft},
                                                    {"ArrowRight", SpriteShape::ArrowRight},
                                                    {"Crosshair", SpriteShape::Crosshair},
                                                    {"Gauge", SpriteShape::Gauge}});
  enumType<FillMethod>(registry, "FillMethod",
                       {{"Horizontal", FillMethod::Horizontal},
                        {"Vertical", FillMethod::Vertical},
                        {"Radial360", FillMethod::Radial360}});
  enumType<TextAlign>(
      registry, "TextAlign",
      {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});
  // The pixel data is not among these fields, so a picture such as makeLockBracket's is filled in
  // from code. At the upper bounds, four bytes a pixel come to 16 MiB.
  registry.addAsset<Sprite>("Sprite")
      .field("shape", &Sprite::shape)
      // Painted pixel by pixel into a texture of this size.
      .field("width", &Sprite::width, Within{1, 2048})
      .field("height", &Sprite::height, Within{1, 2048})
      .field("cornerRadius", &Sprite::cornerRadius)
      .field("thickness", &Sprite::thickness)
      .field("border", &Sprite::border);

  // The screen rect and canvas scale are left out because they are results of the layout, not
  // settings. On an entity that also has a ScreenAnchor, place() overwrites `anchoredPosition`.
  registry.add<RectTransform>("RectTransform")
      .field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
  // Without `camera` the main camera is used; without `target` the point counts as not visible, so
  // `content` is hidden.
  registry.add<ScreenAnchor>("ScreenAnchor")
      .field("target", &ScreenAnchor::target)
      .field("offset", &ScreenAnchor::offset)
      .field("content", &ScreenAnchor::content)
      .field("camera", &ScreenAnchor::camera);
  registry.add<UiCanvas>("Canvas")
      .field("referenceResolution", &UiCanvas::referenceResolution)
      .field("matchWidthOrHeight", &UiCanvas::matchWidthOrHeight)
      .field("sortingOrder", &UiCanvas::sortingOrder)
      .field("navigation", &UiCanvas::navigation);
  // It has no fields: its presence on an entity is the whole setting.
  registry.add<RectMask>("RectMask");
  // Kept in a variable because enumField is a free function and cannot join the chain. Label's
  // constructor turns `raycastTarget` off, so text ignores pointers unless that is set.
  auto label = registry.add<Label>("Text");
  label.field("text", &Label::text)
      .field("color", &Graphic::color)
      .field("fontSize", &Label::fontSize)
      .field("wordWrap", &Label::wordWrap)
      .field("bestFit", &Label::bestFit)
      .field("minFontSize", &Label::minFontSize)
      .field("ellipsis", &Label::ellipsis)
      .field("raycastTarget", &Graphic::raycastTarget);
  enumField(label, "alignment", &Label::alignment);
  auto image = registry.add<Image>("Image");
  // `fillAmount` needs no range here, since Image::draw clamps it: 1.5 draws as a full image.
  image.field("color", &Graphic::color)
      .field("sprite", &Image::sprite)
      .field("fillAmount", &Image::fillAmount)
      .field("raycastTarget", &Graphic::raycastTarget);
  enumField(image, "fillMethod", &Image::fillMethod);
  registry.add<RawImage>("RawImage")
      .field("color", &Graphic::color)
      .field("texture", &RawImage::texture)
      .field("raycastTarget", &Graphic::raycastTarget);

  auto button = registry.add<Button>("Button");
  // The `click` operation goes through Button::click, so a binding that calls it on a button that
  // is not interactable has no effect.
  selectableFields(button)
      .field("onClick", &Button::onClick)
      .field("onPress", &Button::onPress)
      .field("onRelease", &Button::onRelease)
      .operation("click", &Button::click);
  auto toggle = registry.add<Toggle>("Toggle");
  // When `setIsOn` is bound to another toggle's event without an argument of its own, it is handed
  // that toggle's bool.
  selectableFields(toggle)
      .field("isOn", &Toggle::isOn)
      .field("graphic", &Toggle::graphic)
      .field("onValueChanged", &Toggle::onValueChanged)
      .operation("setIsOn", &Toggle::setIsOn);
  auto slider = registry.add<Slider>("Slider");
  // `setValue` likewise is handed the other slider's float when its binding has no argument.
  selectableFields(slider)
      .field("value", &Slider::value)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged)
      .operation("setValue", &Slider::setValue);
  // Registered without selectableFields, so no state colours, key or hint can be set on it by
  // name; the joystick below is the same.
  registry.add<ScrollRect>("ScrollRect")
      .field("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition)
      .field("content", &ScrollRect::content)
      .field("horizontal", &ScrollRect::horizontal)
      .field("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition)
      .field("vertical", &ScrollRect::vertical)
      .field("wheelStep", &ScrollRect::wheelStep);
  registry.add<TouchJoystick>("Joystick")
      .field("movementRange", &TouchJoystick::movementRange)
      .field("deadZone", &TouchJoystick::deadZone)
      .field("useGamepadStick", &TouchJoystick::useGamepadStick)
      .field("handle", &TouchJoystick::handle);
  // The system is registered like any widget, which makes its focus outline and navigation timing
  // settable by name too.
  registry.add<UiSystem>("UiSystem")
      .field("showTiltIndicator", &UiSystem::showTiltIndicator)
      .field("focusColor", &UiSystem::focusColor)
      .field("focusWidth", &UiSystem::focusWidth)
      .field("navigationRepeatDelay", &UiSystem::navigationRepeatDelay)
      .field("navigationRepeatInterval", &UiSystem::navigationRepeatInterval);
}

}  // namespace rs
