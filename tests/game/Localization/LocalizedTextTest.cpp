#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Localization/LocalizedText.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

using Localization::LocalizationManager;
using Localization::LocalizedText;

namespace {

class LocalizedTextTest : public ::testing::Test {
protected:
    LocalizedTextTest() {
        store->SetPref(Template::Scriptable::Prefs::LastLangDownload, "01.01.2999 00:00:00");  // no download
        engine::GameObject& object = engine::GameObject::Create("Localization");
        object.SetActive(false);
        manager = &object.AddComponent<LocalizationManager>();
        manager->saves = store;
        manager->data = "key,English,Deutsch\nbuy,Buy,Kaufen\nlevel,Level,Stufe\n";
    }

    engine::TextLabel& Label(const std::string& designText) {
        engine::RectTransform& rect = engine::RectTransform::Create("Label");
        auto& label = rect.GetGameObject().AddComponent<engine::TextLabel>();
        label.SetText(designText);
        return label;
    }

    engine::TestApp app;
    std::shared_ptr<Template::Scriptable::SavesDataObjectJson> store =
        std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    LocalizationManager* manager = nullptr;
};

TEST_F(LocalizedTextTest, LabelsFindTheSceneManagerAndFollowTheLanguage) {
    engine::TextLabel& label = Label("buy");
    auto& localized = label.GetGameObject().AddComponent<LocalizedText>();
    EXPECT_EQ(LocalizationManager::Instance(), manager) << "the sleeping manager was found and started";
    // The key is kept apart from the shown text. After the label has changed to "Buy", the next
    // lookup still needs "buy" to find "Kaufen".
    EXPECT_EQ(localized.key, "buy");
    EXPECT_EQ(label.Text(), "Buy");
    manager->ChangeLang(1);
    EXPECT_EQ(label.Text(), "Kaufen");
}

TEST_F(LocalizedTextTest, MissingKeyLeavesTheLabelAsItIs) {
    engine::TextLabel& label = Label("sell");
    label.GetGameObject().AddComponent<LocalizedText>();
    manager->GetGameObject().SetActive(true);
    manager->ChangeLang(1);
    // Neither the start of the label nor the change of language may blank a text that has no word
    // in the table.
    EXPECT_EQ(label.Text(), "sell");
}

TEST_F(LocalizedTextTest, EmptyLabelKeepsTheKeyGivenInCode) {
    manager->GetGameObject().SetActive(true);
    engine::TextLabel& label = Label("");
    // On an active object the component would start inside AddComponent, before key is set.
    // Asleep, it starts at SetActive(true), finds the label empty and keeps "level" as its key.
    label.GetGameObject().SetActive(false);
    auto& localized = label.GetGameObject().AddComponent<LocalizedText>();
    localized.key = "level";
    label.GetGameObject().SetActive(true);
    EXPECT_EQ(label.Text(), "Level");
}

TEST_F(LocalizedTextTest, DestroyedLabelsStopListening) {
    manager->GetGameObject().SetActive(true);
    engine::TextLabel& label = Label("buy");
    label.GetGameObject().AddComponent<LocalizedText>();
    engine::Destroy(label.GetGameObject());
    app.Step();
    // A handler left behind would make the ChangeLang below call into a destroyed label, so the
    // list must be empty after the frame that removes it.
    EXPECT_EQ(manager->OnChangeLanguage.Count(), 0u);
    manager->ChangeLang(1);
}

TEST_F(LocalizedTextTest, LabelsKeepTheirKeysWhenTheTableCannotBeRead) {
    manager->data = "key,English\nbuy,Buy\nbuy,Again\n";
    engine::TextLabel& label = Label("buy");
    label.GetGameObject().AddComponent<LocalizedText>();
    manager->ChangeLang(0);
    EXPECT_EQ(LocalizationManager::Table(), nullptr);
    EXPECT_EQ(label.Text(), "buy");
}

}  // namespace
