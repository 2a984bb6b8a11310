# file 18272 of ZPHServer
try agent user 17854
field token stream status module audit response thread stream 14365
query module user config metric socket queue role thread gauge agent role host 45977
host channel update gauge status table agent status 46044
index agent client port level retry schema 96355
service retry module interval counter gauge interval debug 21686
status window host channel cache agent patch metric port request metric counter client config 72343
window handler index thread buffer agent queue record 59019
pool handler trace request batch 26826
metric debug request interval queue status field patch window channel error channel 19820
handler config commit rollback window module role error retry host level 69374
schema token access buffer session 68101
debug config module cache window commit record value access error 72800
server counter queue index 94088
report cache session report schema record index request agent pool table config session session 35716
stream token patch table query retry response token cache response agent handler timeout host 81761
server rollback gauge socket schema error window config value 54341
table socket service host agent 78751
