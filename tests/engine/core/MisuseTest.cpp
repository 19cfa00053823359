#include "engine/core/Misuse.h"

#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"

using engine::ReportMisuse;

TEST(MisuseTest, EveryReportNamesTypeObjectProblemAndFixInOneShape) {
    engine::LogCapture log;
    ReportMisuse({"Rigidbody", "Crate"}, "pass a mass above 0", "mass must be positive (got {})", -1);
    ReportMisuse({"Mesh"}, "use SetGeometry to resize", "UpdateVertices got {} vertices", 4);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "error: misuse of Rigidbody 'Crate': mass must be positive (got -1); pass a mass above 0\n",
                  "error: misuse of Mesh: UpdateVertices got 4 vertices; use SetGeometry to resize\n"}));
}

TEST(MisuseTest, TheCaptureTellsWhichTypeWasMisused) {
    engine::LogCapture log;
    ReportMisuse({"Rigidbody", "Crate"}, "fix", "problem");
    ReportMisuse({"Mesh"}, "fix", "problem");
    struct Case {
        const char* type;
        bool reported;
    };
    for (const Case& c : {Case{"Rigidbody", true}, Case{"Mesh", true}, Case{"Rigid", false},
                          Case{"MeshRenderer", false}, Case{"Crate", false}}) {
        EXPECT_EQ(log.MisuseReported(c.type), c.reported) << c.type;
    }
}

TEST(MisuseTest, WithoutACaptureADebugBuildStopsAtTheMisuse) {
    EXPECT_DEBUG_DEATH(ReportMisuse({"Transform", "a"}, "destroy its object instead", "Destroy: refused"),
                       "names the fix");
    {
        engine::LogCapture outer;
        { engine::LogCapture inner; }
        ReportMisuse({"Transform", "a"}, "fix", "still only recorded while the outer capture lives");
        EXPECT_TRUE(outer.MisuseReported("Transform"));
    }
}
