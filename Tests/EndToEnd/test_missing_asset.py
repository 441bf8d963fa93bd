"""A project whose sedan assets are missing still plays: each missing asset is said once and the
pawn is built with every component it has."""
import os
import shutil
import tempfile
import unittest

from korvane_run import SOURCE_DIR, displayed_values, run_korvane

SHOW_PAWN = ("-ExecCmds=DisplayAll KorvanePawn bInCarCameraActive, "
             "DisplayAll SceneCaptureComponent2D bCaptureEveryFrame, "
             "DisplayAll CameraComponent FieldOfView, "
             "DisplayAll TextRenderComponent bHiddenInGame")


class MissingAssetTest(unittest.TestCase):
    def setUp(self):
        # The project's own content, linked folder by folder, without the sedan.
        self.project = tempfile.mkdtemp(prefix="korvane-project-")
        os.makedirs(os.path.join(self.project, "Config"))
        shutil.copy(os.path.join(SOURCE_DIR, "Config", "DefaultEngine.ini"), os.path.join(self.project, "Config"))
        content = os.path.join(self.project, "Content")
        os.makedirs(content)
        for name in os.listdir(os.path.join(SOURCE_DIR, "Content")):
            if name != "Vehicle":
                os.symlink(os.path.join(SOURCE_DIR, "Content", name), os.path.join(content, name))

    def tearDown(self):
        shutil.rmtree(self.project, ignore_errors=True)

    def test_the_pawn_is_built_and_each_missing_asset_said_once(self):
        status, output = run_korvane(os.path.join(self.project, "Config"), "-ProjectDir=" + self.project,
                                     "-ExitAfterFrames=10", SHOW_PAWN)
        self.assertEqual(status, 0, output)
        for asset in ("/Game/Vehicle/Sedan/Sedan_SkelMesh", "/Game/Vehicle/Sedan/Sedan_AnimBP"):
            with self.subTest(asset):
                said = [line for line in output.splitlines() if asset in line]
                self.assertEqual(len(said), 1, output)
        self.assertEqual(len(displayed_values(output, "KorvanePawn", "bInCarCameraActive")), 1, output)
        captures = displayed_values(output, "SceneCaptureComponent2D", "bCaptureEveryFrame")
        self.assertEqual(sorted(path.rsplit(".", 1)[-1] for path in captures),
                         ["FrontCenterSceneCapture", "FrontLeftSceneCapture", "FrontRightSceneCapture"], output)
        cameras = displayed_values(output, "CameraComponent", "FieldOfView")
        self.assertEqual(sorted(path.rsplit(".", 1)[-1] for path in cameras), ["Camera0", "InternalCamera"], output)
        texts = displayed_values(output, "TextRenderComponent", "bHiddenInGame")
        self.assertEqual(sorted(path.rsplit(".", 1)[-1] for path in texts), ["InCarGear", "InCarSpeed"], output)


if __name__ == "__main__":
    unittest.main()
