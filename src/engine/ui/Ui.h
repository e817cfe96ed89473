// The whole UI toolkit in one include, for code that builds screens.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/TextField.h"
