"""The sedan driven by injected keys, the way a person drives it: the real program, headless, on
fixed time steps, with what it ended with read back through console commands at exit."""
import re
import unittest

from korvane_run import ConfigFolder, displayed_values, run_korvane

SHOW_AT_EXIT = ("-ExecCmdsAtExit=DisplayAll KorvanePawn SpeedDisplayString, "
                "DisplayAll KorvanePawn GearDisplayString, "
                "DisplayAll SkeletalMeshComponent RelativeLocation")


class DrivingTest(unittest.TestCase):
    def setUp(self):
        self.config = ConfigFolder()
        self.config.copy_from_project("DefaultInput.ini")

    def tearDown(self):
        self.config.remove()

    def drive(self, frames, events):
        """Runs the drive; returns (km/h shown, gear shown, mesh location text)."""
        status, output = run_korvane(self.config.path, "-benchmark", "-fps=30", "-ResX=320", "-ResY=180",
                                     "-ExitAfterFrames=%d" % frames, "-InputEvents=" + events, SHOW_AT_EXIT)
        self.assertEqual(status, 0, output)
        speed = list(displayed_values(output, "KorvanePawn", "SpeedDisplayString").values())
        gear = list(displayed_values(output, "KorvanePawn", "GearDisplayString").values())
        location = [value for path, value in displayed_values(output, "SkeletalMeshComponent",
                                                              "RelativeLocation").items()
                    if path.endswith("KorvanePawn_0.VehicleMesh")]
        self.assertEqual((len(speed), len(gear), len(location)), (1, 1, 1), output)
        kilometres_per_hour = int(re.match(r"\s*(\d+) km/h", speed[0]).group(1))
        return kilometres_per_hour, gear[0].strip(), location[0]

    def test_full_throttle_reaches_a_sedans_speed_in_a_forward_gear(self):
        speed, gear, _ = self.drive(300, "5:W:Pressed")
        self.assertGreater(speed, 50)
        self.assertLess(speed, 150)
        self.assertTrue(gear.isdigit() and int(gear) >= 2, gear)

    def test_holding_brake_stops_it_and_then_it_reverses(self):
        speed, gear, _ = self.drive(600, "5:W:Pressed,150:W:Released,150:S:Pressed")
        self.assertEqual(gear, "R")
        self.assertGreater(speed, 0)

    def test_the_handbrake_holds_it(self):
        # S taken back after twenty frames leaves the throttle at zero; the handbrake then stops it.
        speed, _, _ = self.drive(450, "5:W:Pressed,120:W:Released,120:S:Pressed,140:S:Released,140:SpaceBar:Pressed")
        self.assertEqual(speed, 0)

    def test_the_same_drive_ends_in_the_same_place(self):
        events = "5:W:Pressed,60:D:Pressed,75:D:Released,90:A:Pressed,100:A:Released"
        first = self.drive(200, events)
        second = self.drive(200, events)
        self.assertEqual(first, second)
        self.assertGreater(first[0], 0)


if __name__ == "__main__":
    unittest.main()
