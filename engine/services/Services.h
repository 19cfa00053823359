#pragma once

namespace engine {

class AdsService;
class AttributionService;
class AdNetworkService;
class SocialService;

/// The outside services the game talks to. Each is the one installed, else the local
/// stand-in (the ads service of the current engine; process-wide logging stand-ins for the rest).
/// Installing nullptr goes back to the stand-in; the caller keeps an installed service alive.
class Services {
public:
    static AdsService& Ads();
    static AttributionService& Attribution();
    static AdNetworkService& AdNetwork();
    static SocialService& Social();

    static void InstallAds(AdsService* service);
    static void InstallAttribution(AttributionService* service);
    static void InstallAdNetwork(AdNetworkService* service);
    static void InstallSocial(SocialService* service);
};

}  // namespace engine
