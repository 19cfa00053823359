#include "engine/render/detail/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::detail {

Matrix4 FitShadow(const Matrix4& cameraToWorld, float fieldOfView, float aspect, float nearPlane,
                  float distance, const Vector3& lightDirection, int mapSize, float reachBack) {
    // The sphere through the slice's far corners, centred on the view axis.
    const float tanY = std::tan(fieldOfView * math::Deg2Rad * 0.5f);
    const float tanX = tanY * aspect;
    const float farHalfDiagonalSq = (tanX * tanX + tanY * tanY) * distance * distance;
    const float nearHalfDiagonalSq = (tanX * tanX + tanY * tanY) * nearPlane * nearPlane;
    // Centre z where near and far corners are equally far: solves |c - near|^2 = |c - far|^2.
    float centreZ = (distance * distance + farHalfDiagonalSq - nearPlane * nearPlane - nearHalfDiagonalSq) /
                    (2.0f * (distance - nearPlane));
    centreZ = std::clamp(centreZ, nearPlane, distance);
    const float radius = std::sqrt((distance - centreZ) * (distance - centreZ) + farHalfDiagonalSq);
    const Vector3 centre(cameraToWorld * Vector4(0.0f, 0.0f, centreZ, 1.0f));

    const Vector3 up = std::abs(lightDirection.y) > 0.99f ? math::Forward : math::Up;
    Matrix4 lightView = glm::lookAtLH(Vector3(0.0f), lightDirection, up);
    // Move the sphere's centre to whole texels of the map.
    const float texel = 2.0f * radius / static_cast<float>(std::max(mapSize, 1));
    Vector3 lightCentre(lightView * Vector4(centre, 1.0f));
    lightCentre.x = std::floor(lightCentre.x / texel) * texel;
    lightCentre.y = std::floor(lightCentre.y / texel) * texel;
    const Matrix4 projection =
        glm::orthoLH_NO(lightCentre.x - radius, lightCentre.x + radius, lightCentre.y - radius,
                        lightCentre.y + radius, lightCentre.z - radius - reachBack, lightCentre.z + radius);
    return projection * lightView;
}

}  // namespace engine::detail
