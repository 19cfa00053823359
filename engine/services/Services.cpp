/*
 * Hands out each outside service: the installed one if there is one, else a local fallback. The
 * choice is made anew on every call, so a reference kept from before an Install call still points
 * to the earlier service.
 */
#include "engine/services/Services.h"

#include "engine/services/LocalAdsService.h"
#include "engine/services/LocalSocialService.h"
#include "engine/services/LoggingAdNetworkService.h"
#include "engine/services/LoggingAttributionService.h"

namespace engine {
namespace {
// These pointers do not own what they point to.
AdsService* ads = nullptr;
AttributionService* attribution = nullptr;
AdNetworkService* adNetwork = nullptr;
SocialService* social = nullptr;
}  // namespace

AdsService& Services::Ads() {
    // Looked up each time because this fallback belongs to the current engine.
    return ads ? *ads : LocalAdsService::Get();
}

AttributionService& Services::Attribution() {
    // Lives until the process ends, so its recorded calls outlast installing and removing another
    // service.
    static LoggingAttributionService fallback;
    return attribution ? *attribution : fallback;
}

AdNetworkService& Services::AdNetwork() {
    static LoggingAdNetworkService fallback;
    return adNetwork ? *adNetwork : fallback;
}

SocialService& Services::Social() {
    static LocalSocialService fallback;
    return social ? *social : fallback;
}

void Services::InstallAds(AdsService* service) {
    ads = service;
}

void Services::InstallAttribution(AttributionService* service) {
    attribution = service;
}

void Services::InstallAdNetwork(AdNetworkService* service) {
    adNetwork = service;
}

void Services::InstallSocial(SocialService* service) {
    social = service;
}

}  // namespace engine
