#pragma once

#include <cstdint>

#include "content/art/model.h"
#include "platform/render/mesh_builder.h"

/// The pieces of the city. Each `add` function draws into a builder at its current frame, standing on the origin and
/// facing -Z (the street side), so that a street merges many pieces into few meshes; `make` wraps one as a mesh.
namespace vx::art::city {

struct BuildingSpec {
    Vec3 size{14, 18, 12};  ///< width along X, height, depth along Z
    Color walls = rgb(0xd8b48a);
    std::uint32_t seed = 1;  ///< picks the window look and what stands on the roof
    bool shopFloor = false;  ///< leaves the ground storey to a shop front
};

enum class Shop { Cafe, Bank, Grocery, DressShop };

void addBuilding(MeshBuilder& m, const BuildingSpec& spec);
void addShopFront(MeshBuilder& m, Shop shop, float width);
/// A wall with a watchtower at one end and a wire fence along its top; `length` along X.
void addPrisonWall(MeshBuilder& m, float length);
void addGovernmentBuilding(MeshBuilder& m);
/// A straight road along Z: asphalt, lane markings, kerbs and pavements either side.
void addRoad(MeshBuilder& m, float length, float width, bool crossing);
void addStreetLamp(MeshBuilder& m);
void addTree(MeshBuilder& m, float height);
void addBench(MeshBuilder& m);
void addBin(MeshBuilder& m);
void addBollard(MeshBuilder& m);
void addTrafficLight(MeshBuilder& m);
void addFence(MeshBuilder& m, float length);
/// Metres from the roof to the top of the nest's ledge: half a metre under a standing sniper's eye, so that a shot
/// down at the street below, even far to one side, clears it.
inline constexpr float sniperLedgeHeight = 0.8f;
/// A low wall with sandbags and a mat at a roof's edge, where the sniper lies.
void addSniperLedge(MeshBuilder& m, float width);

/// One piece as a mesh of its own.
template <class Add, class... Args>
MeshPtr make(Add add, Args&&... args) {
    MeshBuilder m;
    add(m, std::forward<Args>(args)...);
    return m.build();
}

}  // namespace vx::art::city
