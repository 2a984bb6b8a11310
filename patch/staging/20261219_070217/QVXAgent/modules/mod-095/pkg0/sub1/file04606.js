# file 4606 of QVXAgent
erval request 19407
agent user trace status config field update handler commit 90421
field client socket batch thread user record update audit port index thread 79646
handler thread socket window service service user commit rollback 64826
rollback buffer status cache query retry schema status status 49933
timeout host metric session service role stream session gaug