# file 2993 of ZPHServer
tric response table role cache trace queue 22532
access status handler handler 10112
patch port config timeout update field 55226
stream table response access server service trace trace module role queue stream service role 65453
index error query session value access pool interval record module queue patch 14019
field table stream service handler gauge schema queue schema status 98207
socket query update interval stream token 80164
audit timeout error commit 1151
counter queue rollback batch token status error stream channel patch batch server warning rollback 79215
commit warning level pool socket thread client 4556
user client record access debug index patch host buffer host 79298
request socket warning channel host batch commit query 89990
module host stream module query level table warning interval batch service pool service trace 62859
level access timeout level table handler metric host client token batch access 16767
handler audit update client metric timeout cache query server queue 58885
gauge rollback timeout query update metric trace queue 29404
socket patch interval pool thread 68993
module agent counter thread error commit handler role request client status index module stream 87690
module role interval service role host response service patch metric session stream retry server 28876
table trace error host index status schema token agent table role debug request 20158
socket token access status access queue 68017
debug buffer window module pool index 27087
record record access token timeout handler access response status record stream commit queue 19154
value record batch table patch thread counter query query record gauge retry batch 82635
window report index error user server token table commit response 36470
buffer window debug session audit record agent metric 4229
agent window report service metric cache agent update 74889
queue update role host retry server 57364
timeout stream module value user metric report port status trace 13148
error error channel schema trace request 92328
level schema debug stream thread debug queue schema 66744
channel cache response audit counter update 72555
cache patch session session queue batch cache port gauge config session status 59483
agent timeout window agent user buffer channel 49338
port rollback role gauge counter 27394
access gauge role field metric port handler level batch 54997
query retry trace access handler 18046
retry channel session query client batch token counter port 10739
module buffer user host port batch value access query retry counter host timeout session 47035
table thread warning schema 36782
counter access field config config port patch trace audit queue 37895
value report report value field retry timeout thread interval interval 8403
handler status batch error gauge timeout socket role counter access socket counter 38788
retry response user response counter response window 52107
rollback handler schema field patch record schema metric warning thread level val