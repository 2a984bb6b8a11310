# file 14378 of ZPHServer
 token port pool cache timeout audit 10742
service interval window counter client timeout 24822
batch level thread patch request warning port queue warning counter port stream token 3195
retry window server thread patch request counter status status value commit stream report server 89583
session client channel handler patch field client client channel metric 69767
access module patch interval server level table token interval debug batch retry queue cache 55347
window patch config error status config interval queue 30938
stream status trace status record field batch channel socket access report role batch 534
session gauge warning level 2466
buffer pool error metric timeout user interval gauge session pool cache level 53694
query service host response role 32972
server client thread value pool value user value request handler rollback server 86364
table handler field token commit schema agent queue window session rollback user cache 75122
socket field value value service 43951