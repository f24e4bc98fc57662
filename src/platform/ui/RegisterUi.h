#pragma once

namespace rs {

class Registry;

// Registers the widget components (RectTransform "RectTransform", UiCanvas "Canvas",
// Label "Text", Image "Image", Button "Button", Toggle "Toggle", Slider "Slider",
// ScrollRect "ScrollRect", TouchJoystick "Joystick", UiSystem "UiSystem") and the "Sprite"
// asset. Call once per registry.
void registerUi(Registry& registry);

}  // namespace rs
