// Airport of stage 8: not built yet. Preparing one of its levels only
// leaves a note in the log.
void Create_Stage_08()
{
    sLog.Print("Create_Stage_08: stage 8 has no airport yet\n");
}
