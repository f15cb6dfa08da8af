#pragma once
// The families of placeholder assets; each writes its files through the sink.
#include "asset_sink.h"

namespace assetgen {

void write_people(AssetSink& sink);    // body strips, villagers, portraits
void write_monsters(AssetSink& sink);  // monster strips
void write_world(AssetSink& sink);     // ground tiles, weapons, flying swords, companions, critters, props
void write_props(AssetSink& sink);     // prop pictures (called by write_world)
void write_interface(AssetSink& sink); // HUD frames, menu and skill icons, items, splash, emblem
void write_effects(AssetSink& sink);   // effect strips and pictures
void write_sounds(AssetSink& sink);    // skill, thunder and tribulation sounds

}  // namespace assetgen
