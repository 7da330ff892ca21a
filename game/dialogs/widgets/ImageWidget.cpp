/*
 * Draws its art through its own transform and then the widget's; missing art draws nothing.
 */
#include "game/dialogs/widgets/ImageWidget.h"

#include "engine/graphics/surface/Surface.h"
#include "game/dialogs/DialogArt.h"

void ImageWidget::Draw()
{
    if (Surface* art = DialogArt::Find_Surface(mArtId))
        art->Draw(mOwn * Get_Absolute_Transform());
}
