// Airport of stage 9: not built yet. Preparing one of its levels only
// leaves a note in the log.
void Create_Stage_09()
{
    sLog.Print("Create_Stage_09: stage 9 has no airport yet\n");
}
