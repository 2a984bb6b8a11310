# file 22213 of QVXAgent
hannel 65469
value session gauge socket socket trace batch audit agent metric port socket report 24670
host interval client value config debug channel metric audit debug client error 33649
thread config trace queue metric value token buffer response trace queue 24541
warning value status window access session request 37091
counter value user field 5857
socket warning table warning stream trace 28633
module schema rollback socket audit access user buffer debug commit 10062
index socket counter queue record error status audit retry agent warning request stream 94259
stream table retry channel counter record request request commit record rollback report 21041
handler service server host report warning debug gauge buffer window service 50