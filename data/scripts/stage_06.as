// Airport of stage 6: not built yet. Preparing one of its levels only
// leaves a note in the log.
void Create_Stage_06()
{
    sLog.Print("Create_Stage_06: stage 6 has no airport yet\n");
}
