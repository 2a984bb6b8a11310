# file 23056 of QVXAgent
cket module request thread 99145
timeout update session schema handler level token cache client 18251
module buffer status stream handler 38145
handler rollback request token token value 66577
retry cache user user gauge timeout client queue index access client counter 22645
error timeout user table user 43366
handler buffer agent client response host 78858
batch commit query server socket 39537
thread index access user schema record thread agent schema module 11943
batch agent record user socket patch error report thread update level interval 89487
rollback gauge commit counter 75894
trace timeout level table counter interval commit handler stream socket query update 88588
socket status schema report port audit retry status request config config port 92548
host buffer update patch stream pool debug socket batch level session schema thread 69397
table report field patch counter timeout query patch gauge token thread role 77822
value config field report trace queue cache host debug record field 49725
trace query access handler retry record level config schema service token update audit window 10797
audit level user warning service role buffer client module user 31576
cache interval port commit batch thread response role config request 93574
server schema client audit field host status queue socket metric error value thread index 79825
access socket tab