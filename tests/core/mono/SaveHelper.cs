// The save records as the platform game declares them, and a small program
// that writes and reads them with the platform's own binary serializer. The
// tests compile it as "Assembly-CSharp.exe" so that its library carries the
// game's library name.
//
// A record is described by lines of text:
//   SaveData <unlocked>
//   LevelSaveData <unlocked> <rank> <platinum>
//   WorldSaveData <unlocked> <levels>       followed by one line per level:
//     level <unlocked> <rank> <platinum> | null | same (the previous level object again)
//   WorldSaveData <unlocked> null           (no level array at all)
//   PlayerSaveData <unlocked> <capacity> <version>   followed by one line per name:
//     name <UTF-8 in hex> | same (the previous string object again)
//   PlayerSaveData <unlocked> null          (no list at all)
// Booleans are 0 or 1. When writing, the list is made with the capacity and
// the names are added in order; the version follows from the additions.
//
// Usage: SaveHelper write DESC OUT [DESC OUT ...]
//        SaveHelper read FILE [FILE ...]      (each description ends with "end")
//        SaveHelper rewrite IN OUT [IN OUT ...]
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class SaveData
{
    public bool isUnlocked;
}

[Serializable]
public class WorldSaveData : SaveData
{
    public LevelSaveData[] levelSaveData;

    public WorldSaveData(int levels, bool isUnlocked)
    {
        levelSaveData = new LevelSaveData[levels];
        this.isUnlocked = isUnlocked;
    }

    public void UnlockWorld()
    {
        isUnlocked = true;
        levelSaveData[0].isUnlocked = true;
    }
}

[Serializable]
public class LevelSaveData : SaveData
{
    public bool platinum;
    public int rank;

    public LevelSaveData(bool isUnlocked, int rank, bool platinum)
    {
        this.isUnlocked = isUnlocked;
        this.rank = rank;
        this.platinum = platinum;
    }

    public bool ShouldUpdateData(int rank, bool platinum)
    {
        return this.rank < rank || (this.rank == rank && platinum);
    }

    public void UpdateData(int rank, bool platinum)
    {
        this.rank = rank;
        this.platinum = platinum;
    }
}

[Serializable]
public class PlayerSaveData : SaveData
{
    public List<string> encounteredQuest;

    public PlayerSaveData(List<string> list = null)
    {
        encounteredQuest = list ?? new List<string>();
    }
}

public static class SaveHelper
{
    static bool Flag(string text)
    {
        if (text == "0") return false;
        if (text == "1") return true;
        throw new FormatException("not a boolean: " + text);
    }

    static string Bit(bool value)
    {
        return value ? "1" : "0";
    }

    static string Hex(string text)
    {
        var builder = new StringBuilder();
        foreach (byte b in new UTF8Encoding(false, true).GetBytes(text)) builder.Append(b.ToString("x2"));
        return builder.ToString();
    }

    static string Unhex(string hex)
    {
        var bytes = new byte[hex.Length / 2];
        for (int i = 0; i < bytes.Length; i++) bytes[i] = Convert.ToByte(hex.Substring(2 * i, 2), 16);
        return new UTF8Encoding(false, true).GetString(bytes);
    }

    static object Build(string[] lines)
    {
        string[] head = lines[0].Split(' ');
        switch (head[0])
        {
        case "SaveData":
            return new SaveData { isUnlocked = Flag(head[1]) };
        case "LevelSaveData":
            return new LevelSaveData(Flag(head[1]), int.Parse(head[2]), Flag(head[3]));
        case "WorldSaveData":
        {
            if (head[2] == "null")
            {
                var bare = new WorldSaveData(0, Flag(head[1]));
                bare.levelSaveData = null;
                return bare;
            }
            var world = new WorldSaveData(int.Parse(head[2]), Flag(head[1]));
            for (int i = 0; i < world.levelSaveData.Length; i++)
            {
                string[] line = lines[i + 1].Split(' ');
                if (line[0] == "level")
                    world.levelSaveData[i] = new LevelSaveData(Flag(line[1]), int.Parse(line[2]), Flag(line[3]));
                else if (line[0] == "same")
                    world.levelSaveData[i] = world.levelSaveData[i - 1];
            }
            return world;
        }
        case "PlayerSaveData":
        {
            var player = new PlayerSaveData();
            player.isUnlocked = Flag(head[1]);
            if (head[2] == "null")
            {
                player.encounteredQuest = null;
                return player;
            }
            player.encounteredQuest = new List<string>(int.Parse(head[2]));
            for (int i = 1; i < lines.Length; i++)
            {
                string[] line = lines[i].Split(' ');
                if (line[0] == "name")
                    player.encounteredQuest.Add(Unhex(line.Length > 1 ? line[1] : ""));
                else if (line[0] == "same")
                    player.encounteredQuest.Add(player.encounteredQuest[player.encounteredQuest.Count - 1]);
            }
            return player;
        }
        }
        throw new FormatException("unknown record: " + head[0]);
    }

    static int Capacity(List<string> list)
    {
        var items = (string[])typeof(List<string>).GetField("_items", BindingFlags.NonPublic | BindingFlags.Instance)
                        .GetValue(list);
        return items.Length;
    }

    static int Version(List<string> list)
    {
        return (int)typeof(List<string>).GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance)
            .GetValue(list);
    }

    static void Describe(object record, StringBuilder text)
    {
        if (record is WorldSaveData)
        {
            var world = (WorldSaveData)record;
            if (world.levelSaveData == null)
            {
                text.Append("WorldSaveData " + Bit(world.isUnlocked) + " null\n");
                return;
            }
            text.Append("WorldSaveData " + Bit(world.isUnlocked) + " " + world.levelSaveData.Length + "\n");
            foreach (var level in world.levelSaveData)
            {
                if (level == null)
                    text.Append("null\n");
                else
                    text.Append("level " + Bit(level.isUnlocked) + " " + level.rank + " " + Bit(level.platinum) + "\n");
            }
        }
        else if (record is LevelSaveData)
        {
            var level = (LevelSaveData)record;
            text.Append("LevelSaveData " + Bit(level.isUnlocked) + " " + level.rank + " " + Bit(level.platinum) + "\n");
        }
        else if (record is PlayerSaveData)
        {
            var player = (PlayerSaveData)record;
            var list = player.encounteredQuest;
            if (list == null)
            {
                text.Append("PlayerSaveData " + Bit(player.isUnlocked) + " null\n");
                return;
            }
            text.Append("PlayerSaveData " + Bit(player.isUnlocked) + " " + Capacity(list) + " " + Version(list) + "\n");
            foreach (string name in list) text.Append("name " + Hex(name) + "\n");
        }
        else if (record != null && record.GetType() == typeof(SaveData))
        {
            text.Append("SaveData " + Bit(((SaveData)record).isUnlocked) + "\n");
        }
        else
        {
            text.Append("error not a save record\n");
        }
    }

    static object Deserialize(string path)
    {
        using (var file = File.OpenRead(path)) return new BinaryFormatter().Deserialize(file);
    }

    static void Serialize(object record, string path)
    {
        using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, record);
    }

    public static int Main(string[] args)
    {
        var output = new StringBuilder();
        for (int i = 1; i < args.Length; i++)
        {
            switch (args[0])
            {
            case "write":
                Serialize(Build(File.ReadAllText(args[i]).TrimEnd('\n').Split('\n')), args[i + 1]);
                i++;
                break;
            case "read":
                try
                {
                    Describe(Deserialize(args[i]), output);
                }
                catch (Exception error)
                {
                    output.Append("error " + error.GetType().Name + "\n");
                }
                output.Append("end\n");
                break;
            case "rewrite":
                Serialize(Deserialize(args[i]), args[i + 1]);
                i++;
                break;
            default:
                Console.Error.WriteLine("unknown mode " + args[0]);
                return 2;
            }
        }
        var stdout = Console.OpenStandardOutput();
        byte[] bytes = new UTF8Encoding(false).GetBytes(output.ToString());
        stdout.Write(bytes, 0, bytes.Length);
        return 0;
    }
}
