# file 15159 of QVXServer
odule record 56676
update server status error field 61602
buffer buffer access debug 3871
counter cache metric commit thread role 76775
window debug token session request audit 24038
warning report report thread request value config error index 76844
commit metric gauge patch timeout token index field config commit 45220
request channel query audit server cache warning commit config counter 88760
handler config status host config timeout table handler server error 17166
buffer service level metric token port report value token batch socket queue rollback trace 37991
thread trace access service value table channel audit field response service 52498
module index warning batch 63160
patch cache window counter 36732
updat