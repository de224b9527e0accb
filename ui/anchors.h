#pragma once
// Edge alignment and anchoring for controls placed at fixed positions, as the stored layouts use
// them. A control with the dynamic property "Align" ("top", "bottom", "left", "right" or
// "client") is stacked against that edge of what its earlier siblings left free of the parent
// (top and bottom first, then left and right, then client); one with "Anchors" (any of "left",
// "top", "right", "bottom" joined by "|") keeps its distances to the named edges of its parent
// as the parent is resized. Controls with neither stay where the layout put them.

class QWidget;

// Places the aligned and anchored controls under `root` now and after every resize of their
// parents. The anchors are measured against the sizes that the controls have at this call.
void installAlignment(QWidget* root);
